#include "platform/PlantillaWord.h"
#include "support/DiscoLleno.h"
#include "support/LecturaDeArchivos.h"
#include "support/VigiaDeEspera.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString Secretario = QStringLiteral(":/plantillas/PtSecretario.docx");
const QString Vacio = QString(5, QChar(0x2002));

QString resultado(const std::vector<CampoDocx> &campos, const QString &nombre)
{
    for (const CampoDocx &c : campos)
        if (c.nombre == nombre)
            return c.resultado;
    ADD_FAILURE() << "no field " << nombre.toStdString();
    return {};
}

class Plantilla : public ::testing::Test {
protected:
    QString ruta(const QString &nombre) const { return m_carpeta.filePath(nombre); }
    QTemporaryDir m_carpeta;
};

// Guards against a letter template that lacks a field of the letter, or holds them out of line order.
TEST_F(Plantilla, ElOficioDelSecretarioTieneSusQuinceLineas)
{
    PlantillaWord p(Secretario);
    p.guarda(ruta(QStringLiteral("copia.docx")));
    const auto campos = camposDocx(ruta(QStringLiteral("copia.docx")));
    QStringList esperados = {QStringLiteral("PtDia"), QStringLiteral("PtMes"), QStringLiteral("PtAnio")};
    for (int n = 1; n <= 15; ++n) {
        for (const char *prefijo : {"PtFolio", "PtFechaE", "PtRemite", "PtTipoDocto", "PtCargo"})
            esperados << QString::fromLatin1(prefijo) + QString::number(n);
        for (const char pieza : {'a', 'b', 'c', 'd', 'e', 'f'})
            esperados << QStringLiteral("Ptasunto") + QLatin1Char(pieza) + QString::number(n);
    }
    QStringList nombres;
    for (const CampoDocx &c : campos) {
        nombres << c.nombre;
        EXPECT_EQ(c.resultado, Vacio) << c.nombre.toStdString();
    }
    EXPECT_EQ(nombres, esperados);
    EXPECT_FALSE(p.tieneCampo(QStringLiteral("PtFolio16")));
}

// Guards against a filled field that keeps the template's blanks, spills into its neighbour, loses blanks at
// its ends or drops a line break; untouched fields stay as the template has them.
TEST_F(Plantilla, LlenaSoloLosCamposDados)
{
    PlantillaWord p(Secretario);
    p.llenaCampo(QStringLiteral("PtDia"), QStringLiteral("5"));
    p.llenaCampo(QStringLiteral("PtFolio1"), QStringLiteral("00012/2026 *"));
    p.llenaCampo(QStringLiteral("PtRemite1"), QStringLiteral("  O'Brien & Peña <Dir.>  "));
    p.llenaCampo(QStringLiteral("Ptasuntoa1"), QStringLiteral("uno\rdos"));
    p.llenaCampo(QStringLiteral("PtCargo1"), QString());
    p.llenaCampo(QStringLiteral("PtDia"), QStringLiteral("6"));
    p.guarda(ruta(QStringLiteral("lleno.docx")));

    const auto campos = camposDocx(ruta(QStringLiteral("lleno.docx")));
    EXPECT_EQ(resultado(campos, QStringLiteral("PtDia")), QStringLiteral("6"));
    EXPECT_EQ(resultado(campos, QStringLiteral("PtFolio1")), QStringLiteral("00012/2026 *"));
    EXPECT_EQ(resultado(campos, QStringLiteral("PtRemite1")), QStringLiteral("  O'Brien & Peña <Dir.>  "));
    EXPECT_EQ(resultado(campos, QStringLiteral("Ptasuntoa1")), QStringLiteral("uno\ndos"));
    EXPECT_EQ(resultado(campos, QStringLiteral("PtCargo1")), QString());
    EXPECT_EQ(resultado(campos, QStringLiteral("PtMes")), Vacio);
    EXPECT_EQ(resultado(campos, QStringLiteral("PtFolio2")), Vacio);
}

// Guards against a read-back that misses what was written, a removed field that leaves its result, its
// bookmark or a neighbour's text behind, and a removal of a field the template lacks taken silently.
TEST_F(Plantilla, LeeYBorraCampos)
{
    PlantillaWord p(Secretario);
    EXPECT_EQ(p.leeCampo(QStringLiteral("PtDia")), Vacio);
    p.llenaCampo(QStringLiteral("PtDia"), QStringLiteral("uno\r\ndos"));
    EXPECT_EQ(p.leeCampo(QStringLiteral("PtDia")), QStringLiteral("uno\ndos"));
    p.llenaCampo(QStringLiteral("PtMes"), QString());
    EXPECT_EQ(p.leeCampo(QStringLiteral("PtMes")), QString());
    p.borraCampo(QStringLiteral("PtMes"));
    EXPECT_FALSE(p.tieneCampo(QStringLiteral("PtMes")));
    EXPECT_THROW(p.borraCampo(QStringLiteral("PtMes")), ErrorPlantilla);
    EXPECT_THROW(p.leeCampo(QStringLiteral("PtMes")), ErrorPlantilla);
    p.guarda(ruta(QStringLiteral("borrado.docx")));

    const auto campos = camposDocx(ruta(QStringLiteral("borrado.docx")));
    ASSERT_GE(campos.size(), 2u);
    EXPECT_EQ(campos[0].nombre, QStringLiteral("PtDia"));
    EXPECT_EQ(campos[1].nombre, QStringLiteral("PtAnio"));
    // The words around the removed field stay.
    const QString texto = textoDocx(ruta(QStringLiteral("borrado.docx")));
    EXPECT_TRUE(texto.contains(QStringLiteral("A uno\ndos de  de ") + Vacio)) << texto.left(300).toStdString();
}

// Guards against a letter the user cannot share as any other new file of theirs, or one anybody can read under
// a private umask.
TEST_F(Plantilla, UnDocumentoNuevoSigueLaMascaraDeCreacion)
{
    const QFileDevice::Permissions privado = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const struct {
        mode_t mascara;
        QFileDevice::Permissions permisos;
    } casos[] = {{077, privado}, {022, privado | QFile::ReadGroup | QFile::ReadOther}};
    const mode_t anterior = ::umask(022);
    for (const auto &caso : casos) {
        ::umask(caso.mascara);
        const QString nuevo = ruta(QStringLiteral("nuevo%1.docx").arg(caso.mascara, 3, 8, QLatin1Char('0')));
        PlantillaWord(Secretario).guarda(nuevo);
        EXPECT_EQ(QFile::permissions(nuevo), caso.permisos) << caso.mascara;
    }
    ::umask(anterior);
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Hidden | QDir::Files).filter(QLatin1String(".nuevo")).isEmpty());
}

// Guards against a failure that is not reported, or reported without naming what failed, and against
// overwriting a document that already exists.
TEST_F(Plantilla, FallasNombranSuCausa)
{
    {
        QFile f(ruta(QStringLiteral("texto.docx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no soy un documento");
    }
    {
        QFile f(ruta(QStringLiteral("existe.docx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    const auto causa = [](const std::function<void()> &f) -> QString {
        try {
            f();
        } catch (const ErrorPlantilla &e) {
            return e.causa();
        }
        return QStringLiteral("(sin error)");
    };
    EXPECT_TRUE(
        causa([&] { PlantillaWord p(ruta(QStringLiteral("falta.docx"))); }).contains(QLatin1String("falta.docx")));
    EXPECT_TRUE(
        causa([&] { PlantillaWord p(ruta(QStringLiteral("texto.docx"))); }).contains(QLatin1String("texto.docx")));
    PlantillaWord p(Secretario);
    EXPECT_TRUE(causa([&] {
        p.llenaCampo(QStringLiteral("PtFolio16"), QStringLiteral("x"));
    }).contains(QLatin1String("PtFolio16")));
    EXPECT_TRUE(causa([&] { p.guarda(ruta(QStringLiteral("existe.docx"))); }).contains(QLatin1String("existe.docx")));
    EXPECT_TRUE(
        causa([&] { p.guarda(ruta(QStringLiteral("no/hay/carpeta.docx"))); }).contains(QLatin1String("carpeta.docx")));
    QFile f(ruta(QStringLiteral("existe.docx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
}

// Guards against a template in a folder the clerks write in keeping the program waiting for ever: a named pipe
// (open() would wait until somebody writes in it) or a folder in a template's place is refused, naming it and what
// to remove, and returns (under a watch that ends the run when it does not); a template copied there is read.
TEST_F(Plantilla, SoloSeLeeUnArchivo)
{
    ASSERT_TRUE(QFile::copy(Secretario, ruta(QStringLiteral("copia.docx"))));
    PlantillaWord copia(ruta(QStringLiteral("copia.docx")));
    EXPECT_TRUE(copia.tieneCampo(QStringLiteral("PtFolio1")));

    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta(QStringLiteral("tuberia.docx"))).constData(), 0660), 0);
    ASSERT_TRUE(QDir().mkdir(ruta(QStringLiteral("carpeta.docx"))));
    const struct {
        const char *nombre;
        const char *rechazo;
        const char *remedio;
    } casos[] = {
        {"tuberia.docx", " es una tubería con nombre (FIFO), no un archivo", "(rm "},
        {"carpeta.docx", " es una carpeta, no un archivo", "(mv "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString r = ruta(QString::fromLatin1(caso.nombre));
        QString causa;
        {
            VigiaDeEspera vigia(20000, QStringLiteral("a template that is no file"));
            try {
                PlantillaWord p(r);
            } catch (const ErrorPlantilla &e) {
                causa = e.causa();
            }
        }
        EXPECT_TRUE(causa.startsWith(QStringLiteral("No es posible leer la plantilla ")
            + QString::fromLatin1(caso.nombre) + QStringLiteral(": ") + r + QString::fromUtf8(caso.rechazo)))
            << causa.toStdString();
        EXPECT_TRUE(causa.contains(QString::fromLatin1(caso.remedio) + r)) << causa.toStdString();
    }
}

// Guards against a letter cut short by a full disk being left where the user looks for it: the failure names
// the document and no file is left, not even a hidden one.
TEST_F(Plantilla, DiscoLlenoNoDejaDocumento)
{
    const QString destino = ruta(QStringLiteral("oficio.docx"));
    PlantillaWord p(Secretario);
    QString causa;
    {
        DiscoLleno disco(2048);
        ASSERT_TRUE(disco.activo());
        try {
            p.guarda(destino);
        } catch (const ErrorPlantilla &e) {
            causa = e.causa();
        }
    }
    EXPECT_TRUE(causa.contains(destino)) << causa.toStdString();
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
