// Times the reporting layer on lists of an office's size and prints the median of several runs:
//   - a 10,000-row matters listing (folio, year, date, subscriber, summary, grouped by area with counts) read
//     from the database of a million generated matters and rendered to a PDF file by the report builder
//     (target: under 1.5 s);
//   - a 100,000-row export (folio text "00012", year, dates as SQLite hands them back, names, numbers) written
//     by the project's spreadsheet writer (target: under 2 s), against the same cells, formats, widths and page
//     setup written with libxlsxwriter directly (in its constant-memory mode too) from values already converted
//     (target: within 1.1 times); and the peak memory of exports of 100,000 and 400,000 rows made as they are
//     written (target: the larger one needs no more than the smaller, give or take 10 MB).
//   VELTA_BENCH_DB     the SQLite file of generated matters (default /tmp/velta-bench.sqlite; made when missing)
//   VELTA_BENCH_N      its number of matters (default 1000000)
//   VELTA_BENCH_VECES  runs per measurement (default 5)
//   VELTA_BENCH_SALIDA folder for the files (default a temporary folder, removed at the end)
//   VELTA_BENCH_PARTE  "reporte" or "libro" to run only that part (to profile it)
//   VELTA_BENCH_SIN_AJUSTE  set: leaves the allocator as the C library sets it (to measure what the program's
//                      start-up setting gives)

#include "GeneradorAsuntos.h"
#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "platform/Asignador.h"
#include "platform/LibroExcel.h"
#include "platform/Reporte.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr int FilasReporte = 10000;
constexpr int FilasLibro = 100000;
constexpr double MetaReporte = 1.5;
constexpr double MetaLibro = 2.0;
constexpr double MetaRazon = 1.1;
constexpr double MetaMemoriaMB = 10;

const char *const Nombres[] = {"JUAN", "MARÍA", "JOSÉ", "GUADALUPE", "FRANCISCO", "ROSA", "ANTONIO", "LAURA", "MIGUEL",
    "VERÓNICA", "JESÚS", "ANA", "ALEJANDRO", "PATRICIA", "RAÚL", "ÁNGELES"};
const char *const Apellidos[] = {"HERNÁNDEZ", "GARCÍA", "MARTÍNEZ", "LÓPEZ", "GONZÁLEZ", "PÉREZ", "RODRÍGUEZ",
    "SÁNCHEZ", "RAMÍREZ", "CRUZ", "FLORES", "GÓMEZ", "MUÑOZ", "O'BRIEN", "DÍAZ", "REYES"};
QString de(std::mt19937 &azar, const auto &lista)
{
    return QString::fromUtf8(lista[azar() % std::size(lista)]);
}

QString nombre(std::mt19937 &azar)
{
    return de(azar, Nombres) + u' ' + de(azar, Apellidos) + u' ' + de(azar, Apellidos);
}

QString iso(const QDate &d, int hora = 0, int minuto = 0)
{
    return d.toString(Qt::ISODate)
        + QStringLiteral(" %1:%2:00").arg(hora, 2, 10, QLatin1Char('0')).arg(minuto, 2, 10, QLatin1Char('0'));
}

double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

std::vector<double> mide(int veces, const std::function<void()> &accion)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        accion();
        t.push_back(double(reloj.nsecsElapsed()) / 1e9);
    }
    return t;
}

const char *cumple(bool bien)
{
    return bien ? "ok" : "NOT MET";
}

// ---- the report ----

// The matters of one year, area by area, as a listing of the office would read them from a database of a
// million matters.
const QString ConsultaReporte = QStringLiteral(
    "SELECT A.CveArea || ' ' || A.Nombre AS Area, D.Folio, D.Anio, D.FechaRecepcion, D.NombreSuscriptor,"
    " D.ResumenAsunto FROM DetalleDelAsunto D JOIN Areas A ON A.CveArea = D.CveAreaEnt WHERE D.Anio = ?"
    " ORDER BY D.CveAreaEnt, D.Folio LIMIT %1");

Reportes::Diseno disenoDelReporte()
{
    using Reportes::Tipo;
    Reportes::Diseno d;
    d.nombre = QStringLiteral("BenchAsuntos");
    d.titulo = QStringLiteral("Asuntos Recibidos por Área");
    d.parametros = {{QStringLiteral("Anio"), QStringLiteral("Año:")}};
    d.consulta = ConsultaReporte.arg(FilasReporte);
    d.valoresConsulta = {1};
    d.columnas = {
        {QStringLiteral("Folio"), QStringLiteral("Folio"), 0.8},
        {QStringLiteral("Anio"), QStringLiteral("Año"), 0.6, Tipo::Texto, Qt::AlignRight},
        {QStringLiteral("FechaRecepcion"), QStringLiteral("Fecha de recepción"), 1.1, Tipo::Fecha},
        {QStringLiteral("NombreSuscriptor"), QStringLiteral("Suscriptor"), 2.2},
        {QStringLiteral("ResumenAsunto"), QStringLiteral("Resumen del asunto"), 6},
    };
    d.grupo = Reportes::Grupo{QStringLiteral("Area"), QStringLiteral("Área: "), true};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

// ---- the export ----

LibroExcel::Tabla tablaDelLibro()
{
    std::mt19937 azar(34);
    LibroExcel::Tabla t;
    t.campos = {QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("FechaRecepcion"),
        QStringLiteral("FechaLimite"), QStringLiteral("NombreSuscriptor"), QStringLiteral("NombreInteresado"),
        QStringLiteral("AreaInterna"), QStringLiteral("DiasTranscurridos"), QStringLiteral("Fojas")};
    t.filas.reserve(FilasLibro);
    const QDate inicio(2023, 1, 2);
    for (int i = 0; i < FilasLibro; ++i) {
        const QDate recibido = inicio.addDays(i % 700);
        t.filas.push_back({QStringLiteral("%1").arg(i % 99999 + 1, 5, 10, QLatin1Char('0')), 2023 + i % 2,
            iso(recibido, 9 + i % 8, i % 60), iso(recibido.addDays(15)), nombre(azar), nombre(azar),
            QStringLiteral("DEPARTAMENTO DE %1").arg(de(azar, Apellidos)), qlonglong(i % 700),
            double(1 + azar() % 40)});
    }
    return t;
}

// The same cells with libxlsxwriter alone, from values converted beforehand.
struct CeldaDirecta {
    enum { Texto, Numero, Fecha } clase;
    std::string texto;
    double numero = 0;
    lxw_datetime fecha{};
};

std::vector<std::vector<CeldaDirecta>> convierte(const LibroExcel::Tabla &t)
{
    std::vector<std::vector<CeldaDirecta>> hoja;
    hoja.reserve(t.filas.size());
    for (const QVariantList &fila : t.filas) {
        std::vector<CeldaDirecta> celdas;
        for (const QVariant &v : fila) {
            const QString s = v.toString();
            if (v.typeId() != QMetaType::QString) {
                celdas.push_back({CeldaDirecta::Numero, {}, v.toDouble()});
                continue;
            }
            const QDateTime f = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            if (s.size() == 19 && f.isValid()) {
                const QDate d = f.date();
                const QTime h = f.time();
                celdas.push_back({CeldaDirecta::Fecha, {}, 0, {d.year(), d.month(), d.day(), h.hour(), h.minute(), 0}});
            } else {
                celdas.push_back({CeldaDirecta::Texto, s.toStdString()});
            }
        }
        hoja.push_back(std::move(celdas));
    }
    return hoja;
}

void escribeDirecto(const QString &ruta, const QStringList &campos, const std::vector<std::vector<CeldaDirecta>> &hoja)
{
    lxw_workbook_options opciones{};
    opciones.constant_memory = LXW_TRUE;
    lxw_workbook *libro = workbook_new_opt(QFile::encodeName(ruta).constData(), &opciones);
    lxw_worksheet *h = workbook_add_worksheet(libro, "AsuntosPendientesxAreaInt");
    worksheet_set_landscape(h);
    worksheet_fit_to_pages(h, 1, 0);
    lxw_format *negrita = workbook_add_format(libro);
    format_set_bold(negrita);
    lxw_format *campo = workbook_add_format(libro);
    format_set_bold(campo);
    format_set_border(campo, LXW_BORDER_THIN);
    lxw_format *borde = workbook_add_format(libro);
    format_set_border(borde, LXW_BORDER_THIN);
    lxw_format *numero = workbook_add_format(libro);
    format_set_border(numero, LXW_BORDER_THIN);
    format_set_num_format(numero, "#,##0");
    lxw_format *fecha = workbook_add_format(libro);
    format_set_border(fecha, LXW_BORDER_THIN);
    format_set_num_format(fecha, "dd/mm/yyyy hh:mm");
    lxw_format *soloFecha = workbook_add_format(libro);
    format_set_border(soloFecha, LXW_BORDER_THIN);
    format_set_num_format(soloFecha, "dd/mm/yyyy");

    worksheet_write_string(h, 0, 0, "Asuntos pendientes por área interna", negrita);
    for (int c = 0; c < campos.size(); ++c)
        worksheet_write_string(h, 2, lxw_col_t(c), campos[c].toUtf8().constData(), campo);
    for (size_t r = 0; r < hoja.size(); ++r) {
        const lxw_row_t fila = lxw_row_t(3 + r);
        for (size_t c = 0; c < hoja[r].size(); ++c) {
            const CeldaDirecta &x = hoja[r][c];
            const lxw_col_t col = lxw_col_t(c);
            if (x.clase == CeldaDirecta::Texto)
                worksheet_write_string(h, fila, col, x.texto.c_str(), borde);
            else if (x.clase == CeldaDirecta::Numero)
                worksheet_write_number(h, fila, col, x.numero, numero);
            else {
                lxw_datetime f = x.fecha; // the library takes it as non-const
                worksheet_write_datetime(h, fila, col, &f, f.hour || f.min ? fecha : soloFecha);
            }
        }
    }
    for (int c = 0; c < campos.size(); ++c)
        worksheet_set_column(h, lxw_col_t(c), lxw_col_t(c), 20, nullptr);
    if (workbook_close(libro) != LXW_NO_ERROR)
        std::fprintf(stderr, "libxlsxwriter failed on %s\n", qPrintable(ruta));
}

// Report: the rows read through the session's connection from the million matters, laid out, painted and
// written to a PDF file; the time of reading and of painting are printed apart, the target is on their sum.
bool midePdf(int veces, const QDir &salida, const QString &base)
{
    const auto conexion = Conexion::abre(ConfiguracionBD::sqlite(base));
    const QString anio = QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + 8);
    const QString pdf = salida.filePath(QStringLiteral("reporte.pdf"));
    int paginas = 0;
    size_t filas = 0;
    std::vector<double> tLectura, tPintura, tTotal;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        Reportes::Reporte reporte(
            disenoDelReporte(), QStringLiteral("SECRETARÍA DE EDUCACIÓN PÚBLICA DEL ESTADO"), {anio});
        reporte.fechaImpresion(QDateTime(QDate(2024, 11, 4), QTime(9, 15)));
        reporte.carga(*conexion);
        filas = reporte.filas().size();
        const double leido = double(reloj.nsecsElapsed()) / 1e9;
        QPdfWriter escritor(pdf);
        escritor.setTitle(QStringLiteral("Asuntos Recibidos por Área"));
        paginas = reporte.pinta(escritor);
        const double total = double(reloj.nsecsElapsed()) / 1e9;
        tLectura.push_back(leido);
        tPintura.push_back(total - leido);
        tTotal.push_back(total);
    }
    const double t = mediana(tTotal);
    std::printf("report   %6zu rows -> PDF   median %7.3f s (read %.3f s, paint and write %.3f s; spread %.3f-%.3f s)"
                "  (%d pages, %.1f MB)   target < %.1f s: %s\n",
        filas, t, mediana(tLectura), mediana(tPintura), *std::min_element(tTotal.begin(), tTotal.end()),
        *std::max_element(tTotal.begin(), tTotal.end()), paginas, double(QFileInfo(pdf).size()) / 1e6, MetaReporte,
        cumple(t < MetaReporte));
    return t < MetaReporte && filas == size_t(FilasReporte);
}

double picoDeMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024;
}

// The peak memory of the process after exporting rows made one at a time as the writer asks for them (so that
// only the writer holds any), for two list lengths: memory that grows with the rows shows as a higher peak.
bool mideMemoriaDelLibro(const QDir &salida)
{
    const QString libro = salida.filePath(QStringLiteral("memoria.xlsx"));
    const QStringList campos = {QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("FechaRecepcion"),
        QStringLiteral("NombreSuscriptor"), QStringLiteral("AreaInterna"), QStringLiteral("Fojas")};
    const double inicial = picoDeMemoriaMB();
    std::vector<double> picos;
    for (const int filas : {FilasLibro, 4 * FilasLibro}) {
        std::mt19937 azar(34);
        int i = 0;
        LibroExcel::escribe(libro, QStringLiteral("Asuntos pendientes por área interna"),
            QStringLiteral("AsuntosPendientesxAreaInt"), campos, [&](QVariantList &fila) {
                if (i == filas)
                    return false;
                fila = {QStringLiteral("%1").arg(i % 99999 + 1, 5, 10, QLatin1Char('0')), 2023 + i % 2,
                    iso(QDate(2023, 1, 2).addDays(i % 700), 9), nombre(azar),
                    QStringLiteral("DEPARTAMENTO DE %1").arg(de(azar, Apellidos)), double(1 + azar() % 40)};
                ++i;
                return true;
            });
        picos.push_back(picoDeMemoriaMB());
    }
    const double crecimiento = picos[1] - picos[0];
    std::printf("export memory: peak %.1f MB before, %.1f MB after %d rows, %.1f MB after %d rows"
                "   growth %.1f MB   target < %.0f MB: %s\n",
        inicial, picos[0], FilasLibro, picos[1], 4 * FilasLibro, crecimiento, MetaMemoriaMB,
        cumple(crecimiento < MetaMemoriaMB));
    return crecimiento < MetaMemoriaMB;
}

// Export: the project's writer against libxlsxwriter alone, alternating so that both see the same machine.
bool mideLibro(int veces, const QDir &salida)
{
    // First, before the rows below fill the memory.
    const bool memoria = mideMemoriaDelLibro(salida);
    const LibroExcel::Tabla tabla = tablaDelLibro();
    const auto directas = convierte(tabla);
    const QString libro = salida.filePath(QStringLiteral("libro.xlsx"));
    const QString directo = salida.filePath(QStringLiteral("directo.xlsx"));
    std::vector<double> tLibro, tDirecto;
    for (int i = 0; i < veces; ++i) {
        const auto a = mide(1, [&] {
            LibroExcel::escribe(libro, QStringLiteral("Asuntos pendientes por área interna"),
                QStringLiteral("AsuntosPendientesxAreaInt"), tabla);
        });
        const auto b = mide(1, [&] { escribeDirecto(directo, tabla.campos, directas); });
        tLibro.push_back(a.front());
        tDirecto.push_back(b.front());
    }
    const double mLibro = mediana(tLibro);
    const double mDirecto = mediana(tDirecto);
    const double razon = mLibro / mDirecto;
    std::printf("export  %7d rows -> xlsx  median %7.3f s  (%.1f MB)   target < %.1f s: %s\n", FilasLibro, mLibro,
        double(QFileInfo(libro).size()) / 1e6, MetaLibro, cumple(mLibro < MetaLibro));
    std::printf("libxlsxwriter alone, same cells  median %7.3f s   ratio %.2f   target <= %.2f: %s\n", mDirecto, razon,
        MetaRazon, cumple(razon <= MetaRazon));
    return memoria && mLibro < MetaLibro && razon <= MetaRazon;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("VELTA_BENCH_SIN_AJUSTE"))
        ajustaAsignador(); // as the program does at start-up
    const int veces = std::max(1, qEnvironmentVariableIntValue("VELTA_BENCH_VECES") ?: 5);
    const QString base = qEnvironmentVariable("VELTA_BENCH_DB", QStringLiteral("/tmp/velta-bench.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const QString parte = qEnvironmentVariable("VELTA_BENCH_PARTE");
    QTemporaryDir temporal;
    const QDir salida(
        qEnvironmentVariableIsSet("VELTA_BENCH_SALIDA") ? qEnvironmentVariable("VELTA_BENCH_SALIDA") : temporal.path());
    bool bien = true;
    if (parte.isEmpty() || parte == QLatin1String("reporte"))
        bien = GeneradorAsuntos::asegura(base, cantidad) && midePdf(veces, salida, base) && bien;
    if (parte.isEmpty() || parte == QLatin1String("libro"))
        bien = mideLibro(veces, salida) && bien;
    return bien ? 0 : 1;
}
