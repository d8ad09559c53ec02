#include "platform/LibroExcel.h"

#include "db/Fechas.h"
#include "platform/ErrorReporte.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <utility>
#include <xlsxwriter.h>

namespace LibroExcel {

namespace {

constexpr int FilaTitulo = 0; // rows and columns of the library count from 0: A1
constexpr int FilaCampos = 2; // row 3
constexpr int ColumnasAjustadas = 26; // A to Z
constexpr int MaximoTexto = 32767; // the longest text a cell holds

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
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        Celda c;
        c.clase = Clase::Numero;
        c.numero = valor.toDouble();
        return c;
    }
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
    case Clase::Texto: {
        qsizetype mayor = 0;
        for (qsizetype desde = 0; desde <= c.texto.size();) {
            qsizetype salto = c.texto.indexOf(QLatin1Char('\n'), desde);
            if (salto < 0)
                salto = c.texto.size();
            mayor = std::max(mayor, salto - desde);
            desde = salto + 1;
        }
        return mayor;
    }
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
        encabezado.push_back(Celda{campo.isEmpty() ? Clase::Vacia : Clase::Texto, campo, 0, {}, {}});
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
                lxw_datetime f{
                    x.dia.year(), x.dia.month(), x.dia.day(), x.hora.hour(), x.hora.minute(), double(x.hora.second())};
                lxw_format *formatoFecha
                    = x.clase == Clase::Fecha ? (borde ? fFechaBorde : fFecha) : (borde ? fFechaHoraBorde : fFechaHora);
                verifica(worksheet_write_datetime(hojaExcel, fila, col, &f, formatoFecha));
                break;
            }
            }
            if (c < anchos.size())
                anchos[c] = std::max(anchos[c], mostrado(x, borde && r > 0) + (r == 0 ? 1 : 0));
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
