#include "platform/LibroExcel.h"

#include "platform/ErrorReporte.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>
#include <xlsxwriter.h>

namespace LibroExcel {

namespace {

constexpr int FilaTitulo = 0; // rows and columns of the library count from 0: A1
constexpr int FilaCampos = 2; // row 3
constexpr int ColumnasAjustadas = 26; // A to Z
constexpr int MaximoTexto = 32767; // the longest text a cell holds

enum class Clase { Vacia, Texto, Numero, Fecha, FechaHora };

struct Celda {
    Clase clase = Clase::Vacia;
    QString texto;
    double numero = 0;
    QDateTime fecha;
};

Celda celda(const QVariant &valor)
{
    Celda c;
    if (valor.isNull())
        return c;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        c.clase = Clase::Numero;
        c.numero = valor.toDouble();
        return c;
    case QMetaType::QDate:
        c.clase = Clase::Fecha;
        c.fecha = valor.toDate().startOfDay();
        break;
    case QMetaType::QDateTime:
        c.fecha = valor.toDateTime();
        c.clase = c.fecha.time() == QTime(0, 0) ? Clase::Fecha : Clase::FechaHora;
        break;
    default:
        break;
    }
    if (c.clase != Clase::Vacia) {
        // The sheet's dates start in 1900; an older one stays as its text.
        if (c.fecha.isValid() && c.fecha.date().year() >= 1900)
            return c;
        c.clase = Clase::Vacia;
    }
    c.texto = valor.toString();
    if (c.texto.isEmpty())
        return c;
    // SQLite hands dates back as the ISO text they are stored in; only that exact form is taken for a date.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
    if (iso.match(c.texto).hasMatch()) {
        const QDateTime f = c.texto.size() == 10
            ? QDate::fromString(c.texto, Qt::ISODate).startOfDay()
            : QDateTime::fromString(c.texto, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (f.isValid() && f.date().year() >= 1900) {
            c.fecha = f;
            c.clase = f.time() == QTime(0, 0) ? Clase::Fecha : Clase::FechaHora;
            return c;
        }
    }
    c.clase = Clase::Texto;
    c.texto.truncate(MaximoTexto);
    return c;
}

// The text a cell shows, to fit its column's width.
QString mostrado(const Celda &c, bool conFormato)
{
    static const QLocale local(QLocale::English, QLocale::UnitedStates);
    switch (c.clase) {
    case Clase::Vacia:
        return {};
    case Clase::Texto: {
        QString mayor;
        for (const auto &linea : c.texto.split(QLatin1Char('\n')))
            if (linea.size() > mayor.size())
                mayor = linea;
        return mayor;
    }
    case Clase::Numero:
        return conFormato ? local.toString(qRound64(c.numero)) : QString::number(c.numero, 'g', 11);
    case Clase::Fecha:
        return QStringLiteral("00/00/0000");
    case Clase::FechaHora:
        return QStringLiteral("00/00/0000 00:00");
    }
    return {};
}

void verifica(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw ErrorReporte(NumeroErrorReporte::Libro, QString::fromUtf8(lxw_strerror(error)));
}

// The workbook, closed (and so freed) on every path.
struct Libro {
    lxw_workbook *libro;
    explicit Libro(const QString &ruta)
        : libro(workbook_new(QFile::encodeName(ruta).constData()))
    {
        if (!libro)
            throw ErrorReporte(NumeroErrorReporte::Libro, QStringLiteral("No se pudo crear el libro."));
    }
    ~Libro()
    {
        if (libro)
            workbook_close(libro);
    }
    void cierra()
    {
        lxw_workbook *l = std::exchange(libro, nullptr);
        verifica(workbook_close(l));
    }
};

} // namespace

Tabla leeRegistros(QSqlQuery &registros)
{
    Tabla t;
    const QSqlRecord campos = registros.record();
    for (int i = 0; i < campos.count(); ++i)
        t.campos << campos.fieldName(i);
    for (bool hay = registros.isValid() || registros.next(); hay; hay = registros.next()) {
        QVariantList fila;
        fila.reserve(campos.count());
        for (int i = 0; i < campos.count(); ++i)
            fila << registros.value(i);
        t.filas.push_back(std::move(fila));
    }
    return t;
}

void escribe(const QString &ruta, const QString &titulo, const Tabla &tabla)
{
    // The sheet as cells: row 0 the field names, then the rows.
    std::vector<std::vector<Celda>> hoja;
    hoja.reserve(tabla.filas.size() + 1);
    std::vector<Celda> encabezado;
    for (const QString &campo : tabla.campos)
        encabezado.push_back(Celda{campo.isEmpty() ? Clase::Vacia : Clase::Texto, campo, 0, {}});
    hoja.push_back(std::move(encabezado));
    for (const QVariantList &fila : tabla.filas) {
        std::vector<Celda> celdas;
        celdas.reserve(size_t(fila.size()));
        for (const QVariant &v : fila)
            celdas.push_back(celda(v));
        hoja.push_back(std::move(celdas));
    }
    const auto vacia = [&](size_t r, size_t c) {
        return r >= hoja.size() || c >= hoja[r].size() || hoja[r][c].clase == Clase::Vacia;
    };

    // The walk from row 3: in each row the cells from A up to the first empty one get borders (and the
    // number format below the header); a row whose first cell is empty gets none; two successive rows with
    // an empty first cell end it.
    std::vector<size_t> conBorde(hoja.size(), 0); // cells of each row that the walk reached
    {
        size_t r = 0, c = 0;
        int vacias = 0;
        while (true) {
            if (vacia(r, c)) {
                ++vacias;
                ++r;
                c = 0;
            } else {
                conBorde[r] = c + 1;
                ++c;
                vacias = 0;
            }
            if (vacias > 1 && vacia(r, c))
                break;
        }
    }

    Libro libro(ruta);
    lxw_worksheet *hojaExcel = workbook_add_worksheet(libro.libro, nullptr);
    const auto formato = [&](bool negrita, bool borde, const char *numero) {
        lxw_format *f = workbook_add_format(libro.libro);
        if (negrita)
            format_set_bold(f);
        if (borde)
            format_set_border(f, LXW_BORDER_THIN);
        if (numero)
            format_set_num_format(f, numero);
        return f;
    };
    lxw_format *fTitulo = formato(true, false, nullptr);
    format_set_align(fTitulo, LXW_ALIGN_LEFT);
    format_set_align(fTitulo, LXW_ALIGN_VERTICAL_BOTTOM);
    lxw_format *fCampo = formato(true, false, nullptr);
    lxw_format *fCampoBorde = formato(true, true, nullptr);
    lxw_format *fBorde = formato(false, true, nullptr);
    lxw_format *fNumeroBorde = formato(false, true, "#,##0");
    lxw_format *fFecha = formato(false, false, "dd/mm/yyyy");
    lxw_format *fFechaBorde = formato(false, true, "dd/mm/yyyy");
    lxw_format *fFechaHora = formato(false, false, "dd/mm/yyyy hh:mm");
    lxw_format *fFechaHoraBorde = formato(false, true, "dd/mm/yyyy hh:mm");

    std::vector<qsizetype> anchos(ColumnasAjustadas, 0);
    for (size_t r = 0; r < hoja.size(); ++r) {
        const lxw_row_t fila = lxw_row_t(FilaCampos + r);
        if (fila >= LXW_ROW_MAX)
            throw ErrorReporte(NumeroErrorReporte::Libro, QStringLiteral("La lista no cabe en una hoja de cálculo."));
        for (size_t c = 0; c < hoja[r].size(); ++c) {
            const Celda &x = hoja[r][c];
            const bool borde = c < conBorde[r];
            const lxw_col_t col = lxw_col_t(c);
            switch (x.clase) {
            case Clase::Vacia:
                continue;
            case Clase::Texto:
                verifica(worksheet_write_string(hojaExcel, fila, col, x.texto.toUtf8().constData(),
                    r == 0 ? (borde ? fCampoBorde : fCampo) : (borde ? fBorde : nullptr)));
                break;
            case Clase::Numero:
                verifica(worksheet_write_number(hojaExcel, fila, col, x.numero, borde ? fNumeroBorde : nullptr));
                break;
            case Clase::Fecha:
            case Clase::FechaHora: {
                const QDate d = x.fecha.date();
                const QTime t = x.fecha.time();
                lxw_datetime f{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
                lxw_format *formatoFecha
                    = x.clase == Clase::Fecha ? (borde ? fFechaBorde : fFecha) : (borde ? fFechaHoraBorde : fFechaHora);
                verifica(worksheet_write_datetime(hojaExcel, fila, col, &f, formatoFecha));
                break;
            }
            }
            if (c < anchos.size())
                anchos[c] = std::max(anchos[c], mostrado(x, borde && r > 0).size() + (r == 0 ? 1 : 0));
        }
    }
    // No autofit in the file format: the width comes from the longest text, in characters of the default font.
    for (size_t c = 0; c < anchos.size(); ++c)
        if (anchos[c] > 0)
            verifica(worksheet_set_column(
                hojaExcel, lxw_col_t(c), lxw_col_t(c), std::min(255.0, double(anchos[c]) * 1.1 + 2), nullptr));

    verifica(worksheet_write_string(
        hojaExcel, FilaTitulo, 0, titulo.trimmed().left(MaximoTexto).toUtf8().constData(), fTitulo));
    libro.cierra();
}

} // namespace LibroExcel
