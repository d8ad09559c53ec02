#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Conexion;

// The matter lists of the search panel. Each returns an executed query read forward, whose rows are read only as
// far as the grid's model asks for them (see LecturaDesplazable), newest first with these columns: the grid's
// eight, then the summary and the capturing area's name.
namespace Busqueda {

enum Columna {
    Folio,
    Anio,
    CveAreaEnt,
    NombreSuscriptor,
    FechaEntregaFisica,
    NombreInteresado,
    CT,
    ReferenciaAsunto,
    ResumenAsunto,
    NombreArea,
};

// The text criteria, in the order of the panel's rows.
enum CriterioTexto { Referencia, Suscriptor, ClaveCT, Interesado, Asunto, CriteriosDeTexto };
enum class Operador { SinContemplar, IgualA, Contenga, ComienceCon };

struct Criterios {
    QString CveAreaUsuario;
    QString CveAreaIntUsuario; // "000": the area itself
    // A text criterion is used when its operator is not SinContemplar; its text is compared as given (the
    // caller trims it). Names and texts compare without case or accents, the work-centre key exactly; "%" and
    // "_" are plain characters.
    std::array<Operador, CriteriosDeTexto> operadores{};
    std::array<QString, CriteriosDeTexto> textos;
    // Whole days.
    std::optional<QDate> FechaRecepcion;
    std::optional<QDate> FechaDeAcuerdo;
    std::optional<QDate> FechaEntregaFisica;
    std::optional<QString> CveFuncionario;
    QString CveMuniInteresado; // empty: any; the locality is used only with its municipality
    QString CveLocaInteresado;
};

// The matters the area captured (for an internal area, those of them routed to it), with every criterion
// given; no row limit. The folded texts are read as the connection's lecturaDeTextos() says. Throws ErrorBD.
QSqlQuery PorCriterios(Conexion &conexion, const Criterios &criterios);

// What a connection's first search by text would otherwise do first, at a moment the user waits for nothing else:
// on PostgreSQL, whose new session plans its first statements slowly (the server reads its catalogs of the searched
// tables, their indexes and the folding of the texts, and keeps them for the session), the searches by text in the
// user's area of every kind the search panel offers (each searched column, "Contenga" and "Comience con", short and
// long texts), which list nothing. Before them, on both backends, a search of the summary for a text found nowhere
// reads once what a first search reads first (the area's newest matters; on SQLite, the area's texts). Throws
// ErrorBD.
void Prepara(Conexion &conexion, const QString &CveAreaUsuario);

// The area's newest `cuantos` matters: for the area itself ("000"), those it captured or that were routed to
// it; for an internal area, those the area captured and routed to that internal area. Throws ErrorBD.
QSqlQuery Recientes(Conexion &conexion, const QString &CveAreaUsuario, const QString &CveAreaIntUsuario, int cuantos);

// Of a text contained, the pieces PostgreSQL's trigram index is asked for to find the matters that may contain it:
// the whole text, or two of its words (see the search); none when the index cannot narrow by it.
QStringList TrozosIndizados(const QString &texto);

// The statements, for the benchmark.
QString sqlRecientesDelArea();
QString sqlRecientesDelAreaInterna();

} // namespace Busqueda
