#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Conexion;

// Database reads of the shared matter controls. Each is one statement (atomic by itself, so no transaction
// and no write lock on SQLite) with its values bound; every failure throws ErrorBD.

// The first `columnas` columns of every row of the query, in the query's order, each as text; a null value
// reads as an empty text. Throws ErrorBD when the query fails or has fewer columns.
QList<QStringList> LeeColumnas(Conexion &conexion, const QString &sql, const QVariantList &valores, int columnas);

// The lists the controls fill themselves; their values are bound.
namespace ConsultaControles {
// Types of one category (its key bound), by description.
inline const QString TiposDeUnaCategoria = QStringLiteral(
    "Select CveTipoAsunto, Rtrim(Descripcion) From TipoAsuntos Where CveCatAsunto = ? Order By Descripcion");
inline const QString Municipios = QStringLiteral("Select CveMunicipio, Nombre From Municipios Order By Nombre");
// Localities of one municipality (its key bound), by name: trimmed on the right when a municipality is picked,
// on both ends when a host asks for the list.
inline const QString LocalidadesDeUnMunicipio
    = QStringLiteral("Select CveLocalidad, Rtrim(Nombre) From Localidades Where CveMunicipio = ? Order By Nombre");
inline const QString LocalidadesRecortadas = QStringLiteral(
    "Select CveLocalidad, LTrim(RTrim(Nombre)) From Localidades Where CveMunicipio = ? Order By Nombre");
inline const QString Estados
    = QStringLiteral("Select CveEstadoRepublica, Nombre From EstadosRepublica Order By Nombre");
inline const QString Funcionarios
    = QStringLiteral("Select CveFuncionario, Nombre From Funcionarios Order By CveFuncionario");
} // namespace ConsultaControles

// QRVSDatosCCT: the work centre of one key of Ctba, compared exactly. Nothing when no work centre has the key.
// A null field reads as an empty text.
struct ParametrosQRVSDatosCCT {
    QString CveCCT;
};
struct DatosCCT {
    QString Nombre;
    QString Sector;
    QString ZonaEScolar;
    QString CveMunicipio;
    QString CveLocalidad;
};
std::optional<DatosCCT> QRVSDatosCCT(Conexion &conexion, const ParametrosQRVSDatosCCT &p);

// TKMSDatosFuncionario: one official with the descriptions of the job title, area and body, and the area's
// address, telephone and type. Nothing when no official has the key. A null field (a missing job title,
// area or body, or an area without address or telephone) reads as an empty text.
struct ParametrosTKMSDatosFuncionario {
    QString CveFuncionario_1;
};
struct DatosDelFuncionario {
    QString NombreFuncionario;
    QString CveCargo;
    QString DescripCargo;
    QString CveArea;
    QString NombreArea;
    QString CveDependencia;
    QString NombreDependencia;
    QString Domicilio;
    QString Telefono;
    QString TipoArea;
};
std::optional<DatosDelFuncionario> TKMSDatosFuncionario(Conexion &conexion, const ParametrosTKMSDatosFuncionario &p);
