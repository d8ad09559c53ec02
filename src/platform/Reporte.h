#pragma once

#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class Conexion;
class QPagedPaintDevice;

// The report builder: a report is a named layout (title block, parameters by position, a bound query, a table
// of columns with optional groups) rendered page by page onto any paged device: the printer, the preview's
// printer or a PDF file, always at the device's own resolution.
namespace Reportes {

// The family every report prints in: metric-compatible with the Arial the layouts were drawn for and installed
// with the program, so that a report breaks its lines and pages alike on every machine, whatever other fonts
// it has.
inline const QString Familia = QStringLiteral("Liberation Sans");

enum class Tipo { Texto, Numero, Fecha, FechaHora };

struct Columna {
    QString campo; // field of the query's rows
    QString titulo; // caption in the column header
    double ancho = 1; // share of the table's width
    Tipo tipo = Tipo::Texto;
    Qt::Alignment alineacion = Qt::AlignLeft;
    // When set, the position (from 1) of a true/false parameter: the column is printed only when it is true.
    int siParametro = 0;
};

// A parameter field, addressed by its position (from 1) in the list. A parameter with a caption is printed
// among the criteria of the title block as "caption value" (a date as dd/MM/yyyy).
struct Parametro {
    QString nombre;
    QString etiqueta;
};

// Rows are grouped by a field: a group header "caption value" opens each group, and with cuenta a line with
// the number of its rows closes it. The query orders the rows so that each group's rows come together.
struct Grupo {
    QString campo;
    QString etiqueta;
    bool cuenta = false;
};

using Filas = std::vector<QSqlRecord>;

// A field of a record layout: its caption on the left, its value beside it, wrapped to the width left.
struct Campo {
    QString campo; // field of the query's rows
    QString etiqueta;
    Tipo tipo = Tipo::Texto;
    // Shown instead of a null or empty value, or of a date that holds the no-date value.
    QString sinValor;
    // Two half fields in a row share one line; any other field takes the whole width.
    bool mitad = false;
};

// A section of a record layout: a heading and its fields, or a row of signature lines with their captions.
struct Seccion {
    QString titulo;
    QList<Campo> campos;
    QStringList firmas;
    // When set, the position (from 1) of a parameter: the section is printed only when that parameter reads
    // as `cuando` (a true/false value, or the texts "true" and "false").
    int siParametro = 0;
    bool cuando = true;
};

struct Diseno {
    QString nombre; // the name callers open it by, e.g. "CatCargos"
    QString titulo;
    QList<Parametro> parametros;
    // The rows: the query with its values bound by position ('?'); valoresConsulta lists, for each '?',
    // the position of the parameter bound to it.
    QString consulta;
    QList<int> valoresConsulta;
    // Or rows produced by the caller's code (a procedure), given the parameters' values; used instead of
    // the query when set.
    std::function<Filas(Conexion &, const QVariantList &parametros)> fuente;
    QList<Columna> columnas;
    // A record layout instead of the column table: each row printed as these sections, starting a page of
    // its own. There is no column header and no total.
    QList<Seccion> ficha;
    std::optional<Grupo> grupo;
    bool cuentaTotal = true; // "Total de registros: n" after the last row
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
};

// An opened report: a layout with its parameter values and its rows, ready to be painted any number of times.
class Reporte {
public:
    // Throws ErrorReporte when the number of values differs from the layout's parameters.
    Reporte(Diseno diseno, QString entidad, QVariantList parametros);

    const Diseno &diseno() const { return m_diseno; }
    const QString &entidad() const { return m_entidad; }
    const QVariantList &parametros() const { return m_parametros; }
    const Filas &filas() const { return m_filas; }
    // The date and time printed at the foot of each page (now, unless set).
    void fechaImpresion(const QDateTime &fecha) { m_fechaImpresion = fecha; }

    // Reads the rows (through the layout's query or its source): throws ErrorBD when the query fails.
    void carga(Conexion &conexion);

    // The report's page layout (paper, orientation, margins), given to a device before it is painted on.
    QPageLayout paginaDelReporte() const;
    // Paints the whole report, one page after another, and returns the number of pages. Sets the device's
    // page layout first. Throws ErrorReporte when the device cannot be painted on (a printer that refuses,
    // a file that cannot be written).
    int pinta(QPagedPaintDevice &dispositivo) const;

private:
    Diseno m_diseno;
    QString m_entidad;
    QVariantList m_parametros;
    QDateTime m_fechaImpresion;
    Filas m_filas;
};

// The text a value shows in a column of the given type: dates "dd/MM/yyyy", numbers with thousands separators.
QString textoDeValor(const QVariant &valor, Tipo tipo);

} // namespace Reportes
