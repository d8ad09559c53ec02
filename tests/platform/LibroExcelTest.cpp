#include "platform/LibroExcel.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "platform/ArchivoSeguro.h"
#include "platform/ErrorReporte.h"
#include "support/BaseDePrueba.h"
#include "support/LecturaDeArchivos.h"
#include "support/VigiaDeEspera.h"
#include "support/ZonaHoraria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace {

QString celda(int fila, int columna)
{
    QString letras;
    for (int c = columna; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(fila);
}

// A column's width in characters as the file stores it: in whole pixels of the default font (7 a digit) plus
// its 5 pixels of padding, in 256ths of a digit.
double comoEnElArchivo(double caracteres)
{
    return std::floor((std::floor(caracteres * 7 + 0.5) + 5) / 7.0 * 256) / 256;
}

class Libro : public ::testing::Test {
protected:
    HojaXlsx escribe(const LibroExcel::Tabla &t, const QString &titulo = QStringLiteral("Lista"))
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("libro.xlsx"));
        LibroExcel::escribe(ruta, titulo, QStringLiteral("Hoja"), t);
        return leeXlsx(ruta);
    }
    QTemporaryDir m_carpeta;
};

// Guards against lost leading zeros, numbers written as text, dates as numbers without format, and the
// title, header and borders out of place.
TEST_F(Libro, TituloEncabezadoYFormatosDeLasCeldas)
{
    LibroExcel::Tabla t;
    t.campos = {QStringLiteral("Folio"), QStringLiteral("Asunto"), QStringLiteral("Total"), QStringLiteral("Fecha"),
        QStringLiteral("Registro")};
    t.filas.push_back({QStringLiteral("00012"), QStringLiteral("Solicitud de información pública"), 1234567,
        QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QStringLiteral("2024-03-15 09:41:00")});
    t.filas.push_back({QStringLiteral("00013"), QStringLiteral("Oficio"), 2.5, QDate(2024, 1, 2), QVariant()});
    const HojaXlsx h = escribe(t, QStringLiteral("   Asuntos Pendientes De Areas Internas  "));

    EXPECT_EQ(h[QStringLiteral("A1")].valor, QStringLiteral("Asuntos Pendientes De Areas Internas"));
    EXPECT_TRUE(h[QStringLiteral("A1")].negrita);
    EXPECT_EQ(h[QStringLiteral("A1")].bordes, 0);
    EXPECT_FALSE(h.tiene(QStringLiteral("A2")));
    for (int c = 1; c <= 5; ++c) {
        const CeldaXlsx &x = h[celda(3, c)];
        EXPECT_EQ(x.valor, t.campos[c - 1]);
        EXPECT_TRUE(x.negrita);
        EXPECT_EQ(x.bordes, 4);
        EXPECT_EQ(x.formato, QStringLiteral("General"));
    }
    const CeldaXlsx &folio = h[QStringLiteral("A4")];
    EXPECT_EQ(folio.tipo, CeldaXlsx::Tipo::Texto);
    EXPECT_EQ(folio.valor, QStringLiteral("00012"));
    EXPECT_EQ(folio.bordes, 4);
    EXPECT_FALSE(folio.negrita);
    EXPECT_EQ(h[QStringLiteral("B4")].valor, QStringLiteral("Solicitud de información pública"));
    EXPECT_EQ(h[QStringLiteral("C4")].tipo, CeldaXlsx::Tipo::Numero);
    EXPECT_EQ(h[QStringLiteral("C4")].valor, QStringLiteral("1234567"));
    EXPECT_EQ(h[QStringLiteral("C4")].formato, QStringLiteral("#,##0"));
    EXPECT_EQ(h[QStringLiteral("C5")].formato, QStringLiteral("#,##0"));
    // 15 March 2024 is day 45366 of the sheet's calendar.
    EXPECT_EQ(h[QStringLiteral("D4")].tipo, CeldaXlsx::Tipo::Numero);
    EXPECT_EQ(h[QStringLiteral("D4")].valor.toDouble(), 45366);
    EXPECT_EQ(h[QStringLiteral("D4")].formato, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(h[QStringLiteral("D4")].bordes, 4);
    EXPECT_EQ(h[QStringLiteral("D5")].formato, QStringLiteral("dd/mm/yyyy"));
    // The database's ISO date text is a date with its time.
    EXPECT_NEAR(h[QStringLiteral("E4")].valor.toDouble(), 45366 + (9 * 60 + 41) / 1440.0, 1e-6);
    EXPECT_EQ(h[QStringLiteral("E4")].formato, QStringLiteral("dd/mm/yyyy hh:mm"));
    // A value missing inside the table is no cell at all.
    EXPECT_FALSE(h.tiene(QStringLiteral("E5")));

    // Widths follow the longest text of each column; the title does not widen column A.
    EXPECT_LT(h.anchos.at(1), 12);
    EXPECT_GE(h.anchos.at(2), 32);
    EXPECT_LT(h.anchos.at(2), h.anchos.at(1) * 6);
}

// Guards against a stored time moved or lost by the local time zone: 2:30 on 5 April 2015 did not exist in
// Mexico City (clocks went forward at 2:00), yet that is what the database holds and what the sheet must show.
TEST_F(Libro, FechasSinZonaHoraria)
{
    const ZonaHoraria mexico("America/Mexico_City");
    LibroExcel::Tabla t;
    t.campos = {QStringLiteral("Recibido"), QStringLiteral("Limite")};
    t.filas.push_back({QStringLiteral("2015-04-05 02:30:00"), QDateTime(QDate(2015, 4, 5), QTime(2, 30))});
    t.filas.push_back({QStringLiteral("2024-02-30 00:00:00"), QStringLiteral("1899-12-31")});
    const HojaXlsx h = escribe(t);
    const double dia = QDate(1899, 12, 30).daysTo(QDate(2015, 4, 5));
    for (const char *ref : {"A4", "B4"}) {
        EXPECT_EQ(h[QString::fromLatin1(ref)].tipo, CeldaXlsx::Tipo::Numero) << ref;
        EXPECT_NEAR(h[QString::fromLatin1(ref)].valor.toDouble(), dia + 2.5 / 24, 1e-6) << ref;
        EXPECT_EQ(h[QString::fromLatin1(ref)].formato, QStringLiteral("dd/mm/yyyy hh:mm")) << ref;
    }
    // No such day, and a day before the sheet's calendar: both stay texts.
    EXPECT_EQ(h[QStringLiteral("A5")].valor, QStringLiteral("2024-02-30 00:00:00"));
    EXPECT_EQ(h[QStringLiteral("A5")].tipo, CeldaXlsx::Tipo::Texto);
    EXPECT_EQ(h[QStringLiteral("B5")].valor, QStringLiteral("1899-12-31"));
    EXPECT_EQ(h[QStringLiteral("B5")].tipo, CeldaXlsx::Tipo::Texto);
}

struct CasoRecorrido {
    const char *falla;
    std::vector<QVariantList> filas;
    std::vector<const char *> enElRecorrido; // bordered and, below the header, "#,##0"; every other cell neither
    std::vector<const char *> ausentes; // no cell written: an empty value
};

// Guards against borders or the number format on cells the walk over the list does not reach (past a row's first
// empty cell, a row whose first cell is empty, the rows after two such rows), and against cells it reaches left
// without them. The header reads Uno, Dos, Tres.
TEST_F(Libro, BordesYFormatoDeNumerosSoloDondeLlegaElRecorrido)
{
    const QVariant v;
    const QVariant texto = QStringLiteral("00012");
    const std::vector<CasoRecorrido> casos = {
        {"an empty list still borders its header", {}, {"A3", "B3", "C3"}, {}},
        {"an empty cell in the middle stops its row there", {{1, v, 3}, {4, 5, 6}},
            {"A3", "B3", "C3", "A4", "A5", "B5", "C5"}, {"B4"}},
        {"a row whose first cell is empty gets nothing, and the next row is walked", {{v, 5, 6}, {7, 8, 9}},
            {"A3", "B3", "C3", "A5", "B5", "C5"}, {"A4"}},
        {"two rows in a row with an empty first cell end the walk", {{1, 2, 3}, {v, 1, 1}, {v, 1, 1}, {4, 5, 6}},
            {"A3", "B3", "C3", "A4", "B4", "C4"}, {"A5", "A6"}},
        {"a row shorter than the header is walked to its own end", {{1}, {2, 3, 4}},
            {"A3", "B3", "C3", "A4", "A5", "B5", "C5"}, {"B4", "C4"}},
        {"a text reached takes the number format too, as every General cell does", {{texto, 2, v}, {v, texto, 3}},
            {"A3", "B3", "C3", "A4", "B4"}, {"C4", "A5"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.falla);
        LibroExcel::Tabla t;
        t.campos = {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")};
        t.filas = caso.filas;
        const HojaXlsx h = escribe(t);
        const auto esta = [](const std::vector<const char *> &lista, const QString &ref) {
            return std::any_of(lista.begin(), lista.end(), [&](const char *x) { return ref == QLatin1String(x); });
        };
        for (int r = 3; r < 4 + int(caso.filas.size()); ++r)
            for (int c = 1; c <= 3; ++c) {
                const QString ref = celda(r, c);
                SCOPED_TRACE(ref.toStdString());
                if (esta(caso.ausentes, ref)) {
                    EXPECT_FALSE(h.tiene(ref));
                    continue;
                }
                ASSERT_TRUE(h.tiene(ref));
                const bool alcanzada = esta(caso.enElRecorrido, ref);
                EXPECT_EQ(h[ref].bordes, alcanzada ? 4 : 0);
                EXPECT_EQ(h[ref].formato, alcanzada && r > 3 ? QStringLiteral("#,##0") : QStringLiteral("General"));
                EXPECT_EQ(h[ref].negrita, r == 3);
            }
        EXPECT_FALSE(h.tiene(celda(3, 4))) << "a cell past the header's last column";
        EXPECT_FALSE(h.tiene(celda(4 + int(caso.filas.size()), 1))) << "a cell below the list";
    }

    // Dates keep their own format, with the borders only where the walk reaches them.
    LibroExcel::Tabla t;
    t.campos = {QStringLiteral("Uno"), QStringLiteral("Dos")};
    const QVariant dia = QDate(2024, 3, 15);
    t.filas = {{dia, v}, {v, dia}, {v, dia}, {dia, 1}};
    const HojaXlsx h = escribe(t);
    const struct {
        const char *celda;
        int bordes;
    } fechas[] = {{"A4", 4}, {"B5", 0}, {"B6", 0}, {"A7", 0}};
    for (const auto &f : fechas) {
        SCOPED_TRACE(f.celda);
        EXPECT_EQ(h[QString::fromLatin1(f.celda)].formato, QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(h[QString::fromLatin1(f.celda)].bordes, f.bordes);
    }
    EXPECT_EQ(h[QStringLiteral("B7")].formato, QStringLiteral("General"));
}

// Guards against a walk that stops early on a long list, and widths set past column Z.
TEST_F(Libro, TrescientasFilasYMasDeVeintiseisColumnas)
{
    LibroExcel::Tabla t;
    for (int c = 1; c <= 30; ++c)
        t.campos << QStringLiteral("Campo%1").arg(c);
    for (int r = 0; r < 300; ++r) {
        QVariantList fila;
        for (int c = 1; c <= 30; ++c)
            fila << r * 100 + c;
        t.filas.push_back(fila);
    }
    const HojaXlsx h = escribe(t);
    for (int r = 4; r < 304; ++r)
        for (int c = 1; c <= 30; ++c) {
            const CeldaXlsx &x = h[celda(r, c)];
            ASSERT_EQ(x.bordes, 4) << celda(r, c).toStdString();
            ASSERT_EQ(x.formato, QStringLiteral("#,##0"));
        }
    EXPECT_TRUE(h.anchos.count(26));
    EXPECT_FALSE(h.anchos.count(27));
}

// The rows of a real query from SQLite: keys stay texts, ISO dates become dates, and only the rows from the
// query's current record on are exported.
TEST_F(Libro, RegistrosDeUnaConsulta)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conectaConEsquema();
    c->ejecuta(QStringLiteral("CREATE TABLE Lista (Folio varchar(5), Fecha text, Total integer)"));
    for (int i = 1; i <= 3; ++i)
        c->ejecuta(QStringLiteral("INSERT INTO Lista VALUES (?, ?, ?)"),
            {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("2024-03-15 00:00:00"), i * 1000});
    const QString ruta = m_carpeta.filePath(QStringLiteral("consulta.xlsx"));
    for (const bool enElPrimero : {true, false}) {
        SCOPED_TRACE(enElPrimero ? "positioned on the first record" : "before the first record");
        QSqlQuery q = c->consulta(QStringLiteral("SELECT Folio, Fecha, Total FROM Lista ORDER BY Folio"));
        if (enElPrimero) {
            ASSERT_TRUE(q.next());
        }
        LibroExcel::escribe(ruta, QStringLiteral("Lista"), QStringLiteral("Lista"), q);
        const HojaXlsx h = leeXlsx(ruta);
        EXPECT_EQ(h[QStringLiteral("A3")].valor, QStringLiteral("Folio"));
        EXPECT_EQ(h[QStringLiteral("A4")].valor, QStringLiteral("00001"));
        EXPECT_EQ(h[QStringLiteral("A6")].valor, QStringLiteral("00003"));
        EXPECT_EQ(h[QStringLiteral("A6")].tipo, CeldaXlsx::Tipo::Texto);
        EXPECT_EQ(h[QStringLiteral("B6")].formato, QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(h[QStringLiteral("C6")].valor, QStringLiteral("3000"));
        EXPECT_FALSE(h.tiene(QStringLiteral("A7")));
    }

    // A read that fails on the third row is an error, not the end of a shorter list.
    QSqlQuery q = c->consulta(QStringLiteral("SELECT Folio, CASE WHEN Total = 3000 THEN abs(-9223372036854775807 - 1)"
                                             " ELSE Total END FROM Lista"));
    EXPECT_THROW(LibroExcel::escribe(ruta, QStringLiteral("Lista"), QStringLiteral("Lista"), q), ErrorBD);
}

// Guards against a workbook that prints a few columns per page, upright, under a sheet named "Sheet1".
TEST_F(Libro, SeImprimeHorizontalYAUnaPaginaDeAncho)
{
    LibroExcel::Tabla t;
    t.campos = {QStringLiteral("Folio")};
    t.filas.push_back({QStringLiteral("00001")});
    const struct {
        QString nombre;
        QString esperado;
    } casos[] = {
        {QStringLiteral("AsuntosPendientesxAreaInt"), QStringLiteral("AsuntosPendientesxAreaInt")},
        {QStringLiteral("Asuntos Pendientes De Areas Internas"), QStringLiteral("Asuntos Pendientes De Areas Int")},
        {QStringLiteral("Año 2026: [pendientes]/*?"), QStringLiteral("Año 2026 pendientes")},
    };
    const QString ruta = m_carpeta.filePath(QStringLiteral("impresion.xlsx"));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        LibroExcel::escribe(ruta, QStringLiteral("Lista"), caso.nombre, t);
        const HojaXlsx h = leeXlsx(ruta);
        EXPECT_EQ(h.nombre, caso.esperado);
        EXPECT_TRUE(h.horizontal);
        EXPECT_TRUE(h.ajustaAPaginas);
        EXPECT_EQ(h.paginasDeAncho, 1);
        EXPECT_EQ(h.paginasDeAlto, 0);
        EXPECT_EQ(h[QStringLiteral("A4")].valor, QStringLiteral("00001"));
    }
}

// Guards against a column cut below its content, a text wrapped inside its column, and a list that prints a few
// columns per page: every column is as wide as its longest text up to the sheet's limit of 255 characters, no
// cell wraps and no row is made taller, the list prints one page wide, and the title and the field names top
// every page. Text columns of so many characters each.
TEST_F(Libro, AnchosHastaElLimiteDeLaHojaSinAjustarTexto)
{
    const struct {
        const char *caso;
        std::vector<int> columnas;
        std::vector<double> anchos; // the widths the columns get, in characters
    } casos[] = {
        {"one short column", {5}, {6.4}},
        {"two columns wider than 50 characters", {80, 80}, {88.9, 88.9}},
        {"a summary of 300 characters and its keys", {5, 4, 3, 10, 300, 40, 40, 20},
            {6.4, 6.4, 5.3, 11.9, 255, 44.9, 44.9, 22.9}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        LibroExcel::Tabla t;
        QVariantList fila;
        for (size_t c = 0; c < caso.columnas.size(); ++c) {
            t.campos << QStringLiteral("C%1").arg(c + 1);
            // Words of five letters, as a summary has them.
            QString texto;
            while (texto.size() < caso.columnas[c])
                texto += QStringLiteral("xxxx ");
            fila << texto.left(caso.columnas[c]).trimmed();
        }
        for (int r = 0; r < 100; ++r)
            t.filas.push_back(fila);
        const HojaXlsx h = escribe(t);
        EXPECT_TRUE(h.horizontal);
        EXPECT_TRUE(h.ajustaAPaginas);
        EXPECT_EQ(h.paginasDeAncho, 1);
        EXPECT_EQ(h.paginasDeAlto, 0);
        EXPECT_EQ(h.titulosDeImpresion, QStringLiteral("Hoja!$1:$3"));
        for (size_t c = 0; c < caso.anchos.size(); ++c) {
            ASSERT_TRUE(h.anchos.count(int(c) + 1));
            EXPECT_NEAR(h.anchos.at(int(c) + 1), comoEnElArchivo(caso.anchos[c]), 0.01) << "column " << c + 1;
        }
        EXPECT_TRUE(h.altos.empty()) << "a row made taller";
        for (int r = 3; r < 104; ++r)
            for (size_t c = 1; c <= caso.columnas.size(); ++c) {
                ASSERT_FALSE(h[celda(r, int(c))].ajustaTexto) << celda(r, int(c)).toStdString();
                if (r > 3) {
                    ASSERT_EQ(h[celda(r, int(c))].valor, fila[int(c) - 1].toString());
                }
            }
        EXPECT_EQ(h[QStringLiteral("A1")].valor, QStringLiteral("Lista")) << "the title is the first repeated row";
    }
}

// A write that fails half-way leaves the file it was to replace as it was, and no stray file beside it.
TEST(ArchivoSeguro, UnaFallaNuncaPierdeElArchivoAnterior)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("datos.xlsx"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenido anterior");
    }
    EXPECT_THROW(escribeReemplazando(ruta,
                     [](const QString &temporal) {
                         QFile f(temporal);
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                         f.write("mitad");
                         throw std::runtime_error("disco lleno");
                     }),
        std::runtime_error);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("contenido anterior"));
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("datos.xlsx")});

    escribeReemplazando(ruta, [](const QString &temporal) {
        QFile n(temporal);
        ASSERT_TRUE(n.open(QIODevice::WriteOnly));
        n.write("nuevo");
    });
    f.seek(0);
    QFile nuevo(ruta);
    ASSERT_TRUE(nuevo.open(QIODevice::ReadOnly));
    EXPECT_EQ(nuevo.readAll(), QByteArray("nuevo"));
    EXPECT_THROW(
        escribeReemplazando(carpeta.filePath(QStringLiteral("no/existe.xlsx")), [](const QString &) {}), ErrorReporte);
}

// Guards against a saved file being opened to others: a replaced file keeps its own rights, and a new one gets
// what the umask gives any new file (never readable by everybody under umask 077).
TEST(ArchivoSeguro, ElArchivoReemplazadoConservaSusPermisos)
{
    QTemporaryDir carpeta;
    const auto escribe = [](const QString &ruta) {
        escribeReemplazando(ruta, [](const QString &temporal) {
            QFile f(temporal);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("contenido");
        });
    };
    const QFileDevice::Permissions privado = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QString existente = carpeta.filePath(QStringLiteral("privado.xlsx"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(existente, privado));
    escribe(existente);
    EXPECT_EQ(QFile::permissions(existente), privado);

    // A new file honours the umask, as every file the user creates does (077 keeps it private).
    const struct {
        mode_t mascara;
        QFileDevice::Permissions permisos;
    } casos[] = {
        {077, privado},
        {022, privado | QFile::ReadGroup | QFile::ReadOther},
        {002, privado | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther},
    };
    const mode_t anterior = ::umask(022);
    for (const auto &caso : casos) {
        ::umask(caso.mascara);
        const QString nuevo
            = carpeta.filePath(QStringLiteral("nuevo%1.xlsx").arg(caso.mascara, 3, 8, QLatin1Char('0')));
        escribe(nuevo);
        EXPECT_EQ(QFile::permissions(nuevo), caso.permisos) << caso.mascara;
        // Replacing it again keeps what it got.
        ::umask(0);
        escribe(nuevo);
        EXPECT_EQ(QFile::permissions(nuevo), caso.permisos) << caso.mascara;
    }
    ::umask(anterior);
}

// Guards against a report save in a folder the clerks share waiting for ever on a named pipe another clerk put where
// the new file is written (open() would wait until somebody writes in it): the new file's folder is this user's
// alone, and reached through the process's own descriptor, so that a clerk who renames it and puts a folder of his
// own with a pipe in its place changes nothing; a pipe bearing the report's own name is replaced, never opened.
// Under a watch that ends the run when a save does not return.
TEST(ArchivoSeguro, NadaPuestoEnLaCarpetaDetieneLaEscritura)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("reporte.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0660), 0);
    VigiaDeEspera vigia(20000, QStringLiteral("a report save beside named pipes"));
    escribeReemplazando(ruta, [&](const QString &temporal) {
        struct stat datos { };
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(temporal).path()).constData(), &datos), 0);
        EXPECT_EQ(datos.st_mode & 0777, 0700u);
        EXPECT_EQ(datos.st_uid, ::geteuid());
        // Another clerk moves the new file's folder away and puts one of his own, with a pipe, in its place.
        const QStringList propias = QDir(carpeta.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(propias.size(), 1);
        const QString suya = carpeta.filePath(propias.first());
        ASSERT_TRUE(QDir(carpeta.path()).rename(propias.first(), QStringLiteral(".movida")));
        ASSERT_TRUE(QDir().mkdir(suya));
        ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(suya).filePath(QStringLiteral("reporte.pdf"))).constData(), 0666), 0);
        QFile f(temporal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nuevo");
    });
    struct stat datos { };
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &datos), 0);
    EXPECT_TRUE(S_ISREG(datos.st_mode));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nuevo"));

    // The same for a writer on a device.
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0660), 0);
    escribeReemplazando(ruta, [](QIODevice &nuevo) { nuevo.write("pdf"); });
    QFile pdf(ruta);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("pdf"));
}

} // namespace
