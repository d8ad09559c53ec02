#include "platform/LibroExcel.h"

#include "db/BibliotecaDiferida.h"
#include "db/ClaseNumerica.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "platform/ErrorReporte.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>
#include <utility>
#include <xlsxwriter.h>

namespace LibroExcel {

namespace {

// The spreadsheet library, loaded when the first workbook is written.
#define VELTA_FUNCIONES_LIBXLSXWRITER(X)                                                                               \
    X(format_set_align)                                                                                                \
    X(format_set_bold)                                                                                                 \
    X(format_set_border)                                                                                               \
    X(format_set_num_format)                                                                                           \
    X(lxw_strerror)                                                                                                    \
    X(workbook_add_format)                                                                                             \
    X(workbook_add_worksheet)                                                                                          \
    X(workbook_close)                                                                                                  \
    X(workbook_new_opt)                                                                                                \
    X(worksheet_fit_to_pages)                                                                                          \
    X(worksheet_repeat_rows)                                                                                           \
    X(worksheet_set_column)                                                                                            \
    X(worksheet_set_landscape)                                                                                         \
    X(worksheet_write_datetime)                                                                                        \
    X(worksheet_write_number)                                                                                          \
    X(worksheet_write_string)

struct Libxlsxwriter {
    VELTA_TABLA_DIFERIDA(VELTA_FUNCIONES_LIBXLSXWRITER)
};

const Libxlsxwriter &libxlsxwriter()
{
    return BibliotecaDiferida::tabla<Libxlsxwriter>(VELTA_SONAME_LIBXLSXWRITER,
        [](const QString &falta) { return ErrorReporte(NumeroErrorReporte::Libro, falta); });
}

constexpr int FilaTitulo = 0; // rows and columns of the library count from 0: A1
constexpr int FilaCampos = 2; // row 3
constexpr int ColumnasAjustadas = 26; // A to Z
constexpr int MaximoTexto = 32767; // the longest text a cell holds
// The widest a column gets, in characters: the spreadsheet's own limit. A text longer than that runs on past its
// column, as any text that does not wrap.
constexpr double AnchoMaximo = 255;

enum class Clase { Vacia, Texto, Numero, Fecha, FechaHora };

// A value as the sheet takes it. Dates keep the wall-clock day and time they were stored with: no time zone
// is involved, so a time that the local zone skips (the hour lost when clocks go forward) stays as stored.
struct Celda {
    Clase clase = Clase::Vacia;
    QString texto;
    double numero = 0;
    QDate dia;
    QTime hora;
};

// The sheet's dates start in 1900; an older one stays as its text.
bool esFechaDeLaHoja(const QDate &d)
{
    return d.isValid() && d.year() >= 1900;
}

Celda fecha(const QDate &dia, const QTime &hora)
{
    Celda c;
    c.clase = hora == QTime(0, 0) ? Clase::Fecha : Clase::FechaHora;
    c.dia = dia;
    c.hora = hora;
    return c;
}

Celda celda(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    if (claseNumerica(valor) != ClaseNumerica::Ninguna) {
        Celda c;
        c.clase = Clase::Numero;
        c.numero = valor.toDouble();
        return c;
    }
    switch (valor.typeId()) {
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        if (esFechaDeLaHoja(d))
            return fecha(d, QTime(0, 0));
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        if (esFechaDeLaHoja(dt.date()))
            return fecha(dt.date(), dt.time());
        break;
    }
    default:
        break;
    }
    Celda c;
    c.texto = valor.toString();
    if (c.texto.isEmpty())
        return c;
    QDate dia;
    QTime hora;
    // SQLite hands dates back as the text they are stored in.
    if (Fechas::partesDeTexto(c.texto, dia, hora) && esFechaDeLaHoja(dia))
        return fecha(dia, hora);
    c.clase = Clase::Texto;
    c.texto.truncate(MaximoTexto);
    return c;
}

// Characters of a whole number, its sign included.
qsizetype cifras(qint64 n)
{
    qsizetype cuantas = n < 0 ? 2 : 1;
    for (quint64 resto = n < 0 ? 0 - quint64(n) : quint64(n); resto >= 10; resto /= 10)
        ++cuantas;
    return cuantas;
}

// The length of the text a cell shows, to fit its column's width.
qsizetype mostrado(const Celda &c, bool conFormato)
{
    switch (c.clase) {
    case Clase::Vacia:
        return 0;
    case Clase::Texto:
        return c.texto.size(); // on one line: nothing wraps
    case Clase::Numero: {
        // "#,##0" shows the rounded number with thousands separators; General up to 11 significant digits.
        if (conFormato && std::abs(c.numero) < 1e15) {
            const qint64 n = qRound64(c.numero);
            return cifras(n) + (cifras(n < 0 ? -n : n) - 1) / 3;
        }
        if (!conFormato && std::abs(c.numero) < 1e11 && std::trunc(c.numero) == c.numero)
            return cifras(qint64(c.numero));
        static const QLocale local(QLocale::English, QLocale::UnitedStates);
        return conFormato ? local.toString(qRound64(c.numero)).size() : QString::number(c.numero, 'g', 11).size();
    }
    case Clase::Fecha:
        return 10; // 00/00/0000
    case Clase::FechaHora:
        return 16; // 00/00/0000 00:00
    }
    return 0;
}

void verifica(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw ErrorReporte(NumeroErrorReporte::Libro, QString::fromUtf8(libxlsxwriter().lxw_strerror(error)));
}

// The walk from row 3, told one row at a time: in each row the cells from A up to the first empty one get
// borders (and the number format below the header); a row whose first cell is empty gets none; two successive
// rows with an empty first cell end it (a row with cells counts as one empty step, for the empty cell that
// ends it).
class Recorrido {
public:
    // How many cells of the row, from A, the walk reaches.
    size_t alcanza(const std::vector<Celda> &fila)
    {
        if (m_terminado)
            return 0;
        size_t n = 0;
        while (n < fila.size() && fila[n].clase != Clase::Vacia)
            ++n;
        if (n > 0)
            m_vacias = 1;
        else if (m_vacias > 1)
            m_terminado = true;
        else
            ++m_vacias;
        return n;
    }

private:
    int m_vacias = 0;
    bool m_terminado = false;
};

// A sheet name the file format accepts: at most 31 characters, none of []:*?/\, not starting or ending with a
// quote. Empty when nothing is left (the library then names it).
QByteArray nombreDeHoja(const QString &nombre)
{
    QString n;
    for (const QChar c : nombre)
        if (!QStringLiteral("[]:*?/\\").contains(c))
            n += c;
    n = n.left(LXW_SHEETNAME_MAX).trimmed();
    while (n.startsWith(QLatin1Char('\'')))
        n.remove(0, 1);
    while (n.endsWith(QLatin1Char('\'')))
        n.chop(1);
    return n.toUtf8();
}

// The workbook, closed (and so freed) on every path. Rows go to the file as they are written (the library's
// constant-memory mode), so a long list never sits in memory whole; they must come in order.
struct LibroAbierto {
    lxw_workbook *libro;
    explicit LibroAbierto(const QString &ruta)
    {
        lxw_workbook_options opciones{};
        opciones.constant_memory = LXW_TRUE;
        libro = libxlsxwriter().workbook_new_opt(QFile::encodeName(ruta).constData(), &opciones);
        if (!libro)
            throw ErrorReporte(NumeroErrorReporte::Libro, QStringLiteral("No se pudo crear el libro."));
    }
    ~LibroAbierto()
    {
        if (libro)
            libxlsxwriter().workbook_close(libro);
    }
    void cierra()
    {
        lxw_workbook *l = std::exchange(libro, nullptr);
        verifica(libxlsxwriter().workbook_close(l));
    }
};

// The formats of the sheet's cells: a cell the walk reaches has its borders and, below the header, "#,##0" in
// place of the General format; the others keep the spreadsheet's own format for their value.
struct Formatos {
    lxw_format *titulo, *campo, *campoBorde, *numeroBorde, *fecha, *fechaBorde, *fechaHora, *fechaHoraBorde;

    explicit Formatos(lxw_workbook *libro)
    {
        const auto formato = [&](bool negrita, bool conBorde, const char *numero) {
            lxw_format *f = libxlsxwriter().workbook_add_format(libro);
            if (negrita)
                libxlsxwriter().format_set_bold(f);
            if (conBorde)
                libxlsxwriter().format_set_border(f, LXW_BORDER_THIN);
            if (numero)
                libxlsxwriter().format_set_num_format(f, numero);
            return f;
        };
        titulo = formato(true, false, nullptr);
        libxlsxwriter().format_set_align(titulo, LXW_ALIGN_LEFT);
        libxlsxwriter().format_set_align(titulo, LXW_ALIGN_VERTICAL_BOTTOM);
        campo = formato(true, false, nullptr);
        campoBorde = formato(true, true, nullptr);
        numeroBorde = formato(false, true, "#,##0");
        fecha = formato(false, false, "dd/mm/yyyy");
        fechaBorde = formato(false, true, "dd/mm/yyyy");
        fechaHora = formato(false, false, "dd/mm/yyyy hh:mm");
        fechaHoraBorde = formato(false, true, "dd/mm/yyyy hh:mm");
    }
};

// Texts in UTF-8 for the library, through one buffer kept for every cell of the sheet.
class Utf8 {
public:
    const char *de(const QString &texto)
    {
        m_buffer.resize(texto.size() * 3 + 1);
        char *fin = m_codificador.appendToBuffer(m_buffer.data(), texto);
        *fin = '\0';
        return m_buffer.constData();
    }

private:
    QStringEncoder m_codificador{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_buffer;
};

// Writes one row of cells (r counts from the header row) and widens the fitted columns to it. The first `alcance`
// cells are those the walk reaches; an empty cell is not written.
void escribeFila(lxw_worksheet *hoja, const Formatos &f, size_t r, const std::vector<Celda> &celdas, size_t alcance,
    std::vector<qsizetype> &anchos, Utf8 &utf8)
{
    const lxw_row_t fila = lxw_row_t(FilaCampos + r);
    if (fila >= LXW_ROW_MAX)
        throw ErrorReporte(NumeroErrorReporte::Libro, QStringLiteral("La lista no cabe en una hoja de cálculo."));
    for (size_t c = 0; c < celdas.size(); ++c) {
        const lxw_col_t col = lxw_col_t(c);
        const Celda &x = celdas[c];
        const bool enElRecorrido = c < alcance;
        // Texts and numbers have the General format until the walk gives them "#,##0".
        lxw_format *general = enElRecorrido ? (r == 0 ? f.campoBorde : f.numeroBorde) : (r == 0 ? f.campo : nullptr);
        switch (x.clase) {
        case Clase::Vacia:
            continue;
        case Clase::Texto:
            verifica(libxlsxwriter().worksheet_write_string(hoja, fila, col, utf8.de(x.texto), general));
            break;
        case Clase::Numero:
            verifica(libxlsxwriter().worksheet_write_number(hoja, fila, col, x.numero, general));
            break;
        case Clase::Fecha:
        case Clase::FechaHora: {
            lxw_datetime d{
                x.dia.year(), x.dia.month(), x.dia.day(), x.hora.hour(), x.hora.minute(), double(x.hora.second())};
            lxw_format *formato = x.clase == Clase::Fecha ? (enElRecorrido ? f.fechaBorde : f.fecha)
                                                          : (enElRecorrido ? f.fechaHoraBorde : f.fechaHora);
            verifica(libxlsxwriter().worksheet_write_datetime(hoja, fila, col, &d, formato));
            break;
        }
        }
        if (c < anchos.size())
            anchos[c] = std::max(anchos[c], mostrado(x, enElRecorrido && r > 0) + (r == 0 ? 1 : 0));
    }
}

} // namespace

void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, const QStringList &campos,
    const Siguiente &siguiente)
{
    LibroAbierto libro(ruta);
    const QByteArray nombre = nombreDeHoja(nombreHoja);
    lxw_worksheet *hoja
        = libxlsxwriter().workbook_add_worksheet(libro.libro, nombre.isEmpty() ? nullptr : nombre.constData());
    if (!hoja)
        throw ErrorReporte(NumeroErrorReporte::Libro, QStringLiteral("No se pudo crear la hoja del libro."));
    // Printed across and one page wide, the title and the field names on top of every page.
    libxlsxwriter().worksheet_set_landscape(hoja);
    libxlsxwriter().worksheet_fit_to_pages(hoja, 1, 0);
    verifica(libxlsxwriter().worksheet_repeat_rows(hoja, FilaTitulo, FilaCampos));
    const Formatos f(libro.libro);

    // Rows reach the file in order: the title first (its width does not count in column A's).
    verifica(libxlsxwriter().worksheet_write_string(
        hoja, FilaTitulo, 0, titulo.trimmed().left(MaximoTexto).toUtf8().constData(), f.titulo));

    std::vector<qsizetype> anchos(ColumnasAjustadas, 0);
    Recorrido recorrido;
    Utf8 utf8;
    std::vector<Celda> celdas;
    for (const QString &campo : campos)
        celdas.push_back(Celda{campo.isEmpty() ? Clase::Vacia : Clase::Texto, campo, 0, {}, {}});
    escribeFila(hoja, f, 0, celdas, recorrido.alcanza(celdas), anchos, utf8);
    size_t columnas = celdas.size();

    QVariantList fila;
    for (size_t r = 1; siguiente(fila); ++r) {
        celdas.clear();
        for (const QVariant &v : std::as_const(fila))
            celdas.push_back(celda(v));
        escribeFila(hoja, f, r, celdas, recorrido.alcanza(celdas), anchos, utf8);
        columnas = std::max(columnas, celdas.size());
    }

    // No autofit in the file format: the width comes from the longest text, in characters of the default font, up
    // to the spreadsheet's limit.
    for (size_t c = 0; c < std::min(columnas, anchos.size()); ++c)
        if (anchos[c] > 0) {
            const double caracteres = std::min(AnchoMaximo, double(anchos[c]) * 1.1 + 2);
            verifica(libxlsxwriter().worksheet_set_column(hoja, lxw_col_t(c), lxw_col_t(c), caracteres, nullptr));
        }
    libro.cierra();
}

void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, QSqlQuery &registros)
{
    const QSqlRecord campos = registros.record();
    QStringList nombres;
    for (int i = 0; i < campos.count(); ++i)
        nombres << campos.fieldName(i);
    // From the current record, or the first when the query stands before it.
    bool primero = registros.isValid();
    escribe(ruta, titulo, nombreHoja, nombres, [&](QVariantList &fila) {
        if (!std::exchange(primero, false) && !registros.next()) {
            // A read that failed half-way is no end of the list: the file is not finished.
            if (registros.lastError().isValid())
                throw ErrorBD::desde(registros.lastError(), QStringLiteral("leer los registros"));
            return false;
        }
        fila.resize(campos.count());
        for (int i = 0; i < campos.count(); ++i)
            fila[i] = registros.value(i);
        return true;
    });
}

void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, const Tabla &tabla)
{
    size_t r = 0;
    escribe(ruta, titulo, nombreHoja, tabla.campos, [&](QVariantList &fila) {
        if (r == tabla.filas.size())
            return false;
        fila = tabla.filas[r++];
        return true;
    });
}

} // namespace LibroExcel
