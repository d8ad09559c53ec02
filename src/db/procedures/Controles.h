#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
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

// TKMSDatosCapturaInicial: the captured data of one matter with the descriptions of its catalog keys and its
// capturing area's initials and name. Nothing when no matter has the key. A null field reads as an empty text
// (a null date as a null QDateTime); CT stays empty for a matter without a work centre.
struct RegistroCapturaInicial {
    QString Iniciales;
    QString NombreArea;
    QString descripcatasunto;
    QString descriptipoasunto;
    QString descriporigendocto;
    QString descriptipodocto;
    QString GeneroDocto;
    QString ReferenciaAsunto;
    QDateTime FechaEmision;
    QDateTime FechaRecepcion;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString DependenciaSuscriptor;
    QString GeneroSuscriptor;
    QString DescripGenero;
    QString NombreInteresado;
    QString CalleYNumInteresado;
    QString coloniainteresado;
    QString cpinteresado;
    QString NombreEstadoRep;
    QString ResumenAsunto;
    QString ObsAdicionalDelAsunto;
    QDateTime FechaEnvioALaUAS;
    QString Folio;
    QString Anio;
    QString CveEstatusSegui;
    QString CveEstatusAsunto;
    QString MensajeSegui;
    QString AsuntoAceptado;
    QString CT;
    QString CveAreaEnt;
    QString CveEstadoRepublica;
    QString OtraLocalidad;
    QDateTime FechaVencimiento;
};
std::optional<RegistroCapturaInicial> TKMSDatosCapturaInicial(Conexion &conexion, const ClaveAsunto &clave);
// Its statement (values: folio, year, capturing area), for the benchmark.
QString sqlDatosCapturaInicial();

// TKMSVerificaSiElAreaIntPuedeVerAsunto: whether the internal area CveAreaInt of the area CveArea is among
// those the matter was routed to for follow-up (a row of Turno_AreaInterna with the matter's whole key).
struct ParametrosTKMSVerificaSiElAreaIntPuedeVerAsunto {
    ClaveAsunto Clave;
    QString CveArea; // the area that owns the internal area: the user's area
    QString CveAreaInt;
};
bool TKMSVerificaSiElAreaIntPuedeVerAsunto(
    Conexion &conexion, const ParametrosTKMSVerificaSiElAreaIntPuedeVerAsunto &p);

// TKMSMuniLocaSuscriptor and TKMSMuniLocaInteresado: the names of the subscriber's (interested party's)
// municipality and of the locality of that municipality. Nothing when the matter, the municipality or that
// municipality's locality is missing.
struct NombresMuniLoca {
    QString Municipio;
    QString Localidad;
};
std::optional<NombresMuniLoca> TKMSMuniLocaSuscriptor(Conexion &conexion, const ClaveAsunto &clave);
std::optional<NombresMuniLoca> TKMSMuniLocaInteresado(Conexion &conexion, const ClaveAsunto &clave);

// TKMSTotalArchivosAdjuntos: the number of files attached to the matter.
int TKMSTotalArchivosAdjuntos(Conexion &conexion, const ClaveAsunto &clave);

// TKMSObtenerTodoDeAreasInternas: the internal areas of one area by key, the area's own "000" included.
struct AreaInterna {
    QString Nombre;
    QString CveAreaInt;
};
QList<AreaInterna> TKMSObtenerTodoDeAreasInternas(Conexion &conexion, const QString &CveArea);

// TKMSObtenerAreasInternasResponsabDelSeguim: the keys of the internal areas of the area CveArea that the
// matter was routed to for follow-up, in key order ("000": the area itself).
QStringList TKMSObtenerAreasInternasResponsabDelSeguim(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveArea);

// TKMSDatosAcuerdo: how a matter was routed. Nothing when it has not been routed (no official and no area).
// With an internal area, CveEstatusAsunto is that internal area's own follow-up status when it has one (the
// matter's otherwise); CveEstatusSegui is always the matter's. AreasInternas are the responsible internal
// areas of the capturing area. A null text reads as empty; a null date as a null QDateTime.
struct ParametrosTKMSDatosAcuerdo {
    ClaveAsunto Clave;
    std::optional<QString> CveAreaInt;
    QString CveAreaUsuario; // owner of that internal area
};
struct AcuerdoDelAsunto {
    QDateTime FechaEnvioALaUAS;
    QDateTime FechaVencimiento;
    QDateTime FechaEntregaFisica;
    QString Indicacion;
    QString CveFuncionario;
    QString DescripInstruccion;
    QString DescripPrioridad;
    QDateTime FechaDeAcuerdo;
    QString CveEstatusSegui;
    QString CveEstatusAsunto;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString CveArea;
    QStringList AreasInternas;
};
std::optional<AcuerdoDelAsunto> TKMSDatosAcuerdo(Conexion &conexion, const ParametrosTKMSDatosAcuerdo &p);
