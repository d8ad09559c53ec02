#include "capture/FrmVerArchivosAdjuntos.h"
#include "app/Botones.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Area "001" and area "002" each captured 2026/00001; each attached its own pictures.
class FrmVerArchivosAdjuntosTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->sesion().CarpetaAdjuntos = carpeta.path();
        s->sesion().abreDocumento = [this](const QUrl &url) {
            abiertos << url.toLocalFile();
            return true;
        };
        for (const char *area : {"001", "002"})
            insertaAsuntoCapturado(s->c(), QStringLiteral("00001"), QStringLiteral("2026"), QString::fromLatin1(area));
        insertaAsuntoCapturado(s->c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
        adjunta("001", "Oficio.png", "00001-1.png", QTime(10, 0), Qt::red);
        adjunta("001", "Anexo.png", "00001-2.png", QTime(11, 0), Qt::blue);
        adjunta("002", "Ajeno.png", "00001-1.png", QTime(9, 0), Qt::green);
        adjunta("001", "Perdido.png", "00001-3.png", QTime(12, 0), Qt::black, false);
    }

    void adjunta(const char *area, const char *nombre, const char *guardado, QTime hora, Qt::GlobalColor color,
        bool conArchivo = true)
    {
        s->c().ejecuta(QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo,"
                                      " RutaArchivo, FechaAdjunto) VALUES ('00001', '2026', ?, ?, ?, ?)"),
            {QString::fromLatin1(area), QString::fromLatin1(nombre), QString::fromLatin1(guardado),
                QDateTime(QDate(2026, 3, 4), hora)});
        if (!conArchivo)
            return;
        const QString dir = carpeta.filePath(QStringLiteral("2026/%1/00001").arg(QString::fromLatin1(area)));
        QDir().mkpath(dir);
        QImage imagen(8, 8, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(dir + QLatin1Char('/') + QString::fromLatin1(guardado)));
    }

    static ClaveAsunto clave(const char *folio, const char *area)
    {
        return {QString::fromLatin1(folio), QStringLiteral("2026"), QString::fromLatin1(area)};
    }

    QTemporaryDir carpeta;
    std::unique_ptr<SesionDePrueba> s;
    QStringList abiertos;
};

// Guards the list against another area's files of the same folio and year, the preview against showing a
// file that is not there (or the previous one), and the open button against opening nothing or a missing file.
TEST_P(FrmVerArchivosAdjuntosTest, ArchivosDelAsuntoMostrado)
{
    FrmVerArchivosAdjuntos forma(s->sesion(), clave("00001", "001"));
    forma.show();
    auto *lista = forma.findChild<QListWidget *>(QStringLiteral("lista"));
    auto *imagen = forma.findChild<QLabel *>(QStringLiteral("Imagen"));
    auto *imprimir = forma.findChild<QToolButton *>(QStringLiteral("CmdImprimir"));
    ASSERT_TRUE(lista && imagen && imprimir);
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Oficio.png"));
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Anexo.png"));
    EXPECT_EQ(lista->item(2)->text(), QStringLiteral("Perdido.png"));
    EXPECT_TRUE(s->prompts().vacio());
    EXPECT_TRUE(imprimir->isVisible());
    EXPECT_FALSE(imprimir->isEnabled());

    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    ASSERT_FALSE(imagen->pixmap().isNull());
    EXPECT_EQ(imagen->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(abiertos, QStringList{carpeta.filePath(QStringLiteral("2026/001/00001/00001-2.png"))});

    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(2)).center());
    EXPECT_TRUE(imagen->pixmap().isNull());
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(abiertos.size(), 1);
    ASSERT_EQ(s->prompts().mostrados().size(), 1u);
    EXPECT_EQ(s->prompts().ultimo().texto,
        QStringLiteral("No se encuentra el archivo ") + carpeta.filePath(QStringLiteral("2026/001/00001/00001-3.png")));

    FrmVerArchivosAdjuntos otra(s->sesion(), clave("00001", "002"));
    otra.show();
    auto *listaOtra = otra.findChild<QListWidget *>(QStringLiteral("lista"));
    ASSERT_EQ(listaOtra->count(), 1);
    EXPECT_EQ(listaOtra->item(0)->text(), QStringLiteral("Ajeno.png"));
    QTest::mouseClick(
        listaOtra->viewport(), Qt::LeftButton, {}, listaOtra->visualItemRect(listaOtra->item(0)).center());
    EXPECT_EQ(
        otra.findChild<QLabel *>(QStringLiteral("Imagen"))->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
}

// Guards the matter without files: the plain notice and no open button.
TEST_P(FrmVerArchivosAdjuntosTest, SinArchivos)
{
    FrmVerArchivosAdjuntos forma(s->sesion(), clave("00002", "001"));
    forma.show();
    ASSERT_EQ(s->prompts().mostrados().size(), 1u);
    EXPECT_EQ(s->prompts().ultimo().texto, QStringLiteral("El Folio no tiene Archivos Adjuntos"));
    EXPECT_EQ(s->prompts().ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_EQ(forma.findChild<QListWidget *>(QStringLiteral("lista"))->count(), 0);
    EXPECT_FALSE(forma.findChild<QToolButton *>(QStringLiteral("CmdImprimir"))->isVisible());
}

// Guards against a file whose row was stored but whose attach was killed before the copy took its name ("No se
// encuentra" until the next attach): the viewer gives the marked copy its name, shows it and opens it.
TEST_P(FrmVerArchivosAdjuntosTest, CopiaMarcadaDeUnAdjuntoInterrumpido)
{
    adjunta("001", "Firmado.png", "00001-4.png", QTime(13, 0), Qt::yellow, false);
    const QDir dir(carpeta.filePath(QStringLiteral("2026/001/00001")));
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::yellow);
    ASSERT_TRUE(imagen.save(dir.filePath(QStringLiteral(".adjunto-0123abcd-00001-4.png")), "PNG"));

    FrmVerArchivosAdjuntos forma(s->sesion(), clave("00001", "001"));
    forma.show();
    auto *lista = forma.findChild<QListWidget *>(QStringLiteral("lista"));
    ASSERT_EQ(lista->count(), 4);
    ASSERT_EQ(lista->item(3)->text(), QStringLiteral("Firmado.png"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
    const QPixmap vista = forma.findChild<QLabel *>(QStringLiteral("Imagen"))->pixmap();
    ASSERT_FALSE(vista.isNull());
    EXPECT_EQ(vista.toImage().pixelColor(0, 0), QColor(Qt::yellow));
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdImprimir")), Qt::LeftButton);
    EXPECT_TRUE(s->prompts().vacio()) << s->prompts().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(abiertos, QStringList{dir.filePath(QStringLiteral("00001-4.png"))});
    EXPECT_EQ(dir.entryList({QStringLiteral("*00001-4.png")}, QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("00001-4.png")});
}

// Guards against the viewer showing or opening a file outside the attachments folder through a link put in the
// matter's folder or in the matter's place: the clerk is told, and nothing is shown or opened.
TEST_P(FrmVerArchivosAdjuntosTest, NadaSeAbreAtravesDeUnEnlace)
{
    QTemporaryDir fuera;
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::magenta);
    ASSERT_TRUE(imagen.save(fuera.filePath(QStringLiteral("00001-1.png"))));
    const QString enlace = carpeta.filePath(QStringLiteral("2026/001/00001/00001-4.png"));
    adjunta("001", "Enlace.png", "00001-4.png", QTime(13, 0), Qt::yellow, false);
    ASSERT_TRUE(QFile::link(fuera.filePath(QStringLiteral("00001-1.png")), enlace));
    const QString asunto = carpeta.filePath(QStringLiteral("2026/002/00001"));
    ASSERT_TRUE(QDir(asunto).removeRecursively());
    ASSERT_TRUE(QFile::link(fuera.path(), asunto));

    const struct {
        const char *area;
        int fila;
        QString enlace; // named by the message
    } casos[] = {{"001", 3, enlace}, {"002", 0, asunto}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.area);
        s->prompts().limpia();
        FrmVerArchivosAdjuntos forma(s->sesion(), clave("00001", caso.area));
        forma.show();
        auto *lista = forma.findChild<QListWidget *>(QStringLiteral("lista"));
        ASSERT_GT(lista->count(), caso.fila);
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(caso.fila)).center());
        EXPECT_TRUE(forma.findChild<QLabel *>(QStringLiteral("Imagen"))->pixmap().isNull());
        QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdImprimir")), Qt::LeftButton);
        EXPECT_TRUE(abiertos.isEmpty());
        ASSERT_FALSE(s->prompts().vacio());
        EXPECT_TRUE(s->prompts().ultimo().texto.contains(caso.enlace + QStringLiteral(" es un enlace simbólico")))
            << s->prompts().ultimo().texto.toStdString();
    }
}

// Guards against the screen waiting for ever on what another clerk put in place of an attached file once it was
// shown: a named pipe (open() would wait until somebody writes in it), a folder, and a device when the test runs as
// root. "&Imprimir" and clicking the entry again each return (under a watch that ends the run when they do not) with
// a message that names it and what to remove; nothing is shown or opened, and the screen goes on showing the other
// files.
TEST_P(FrmVerArchivosAdjuntosTest, NadaDetieneLaPantalla)
{
    const QString ruta = carpeta.filePath(QStringLiteral("2026/001/00001/00001-2.png"));
    const QByteArray r = QFile::encodeName(ruta);
    const QImage azul = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::blue);
        return i;
    }();
    const struct {
        const char *que;
        std::function<bool()> pon;
        const char *rechazo;
        const char *remedio;
    } casos[] = {
        {"a named pipe", [&] { return ::mkfifo(r.constData(), 0660) == 0; },
            " es una tubería con nombre (FIFO), no un archivo", "(rm "},
        {"a folder", [&] { return ::mkdir(r.constData(), 0770) == 0; }, " es una carpeta, no un archivo", "(mv "},
        {"a device", [&] { return ::geteuid() == 0 && ::mknod(r.constData(), S_IFCHR | 0660, makedev(1, 3)) == 0; },
            " es un dispositivo, no un archivo", "(rm "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        if (!QFile::remove(ruta))
            QDir().rmdir(ruta);
        ASSERT_TRUE(azul.save(ruta, "PNG"));
        s->prompts().limpia();
        abiertos.clear();
        FrmVerArchivosAdjuntos forma(s->sesion(), clave("00001", "001"));
        forma.show();
        auto *lista = forma.findChild<QListWidget *>(QStringLiteral("lista"));
        auto *imagen = forma.findChild<QLabel *>(QStringLiteral("Imagen"));
        auto *imprimir = forma.findChild<QToolButton *>(QStringLiteral("CmdImprimir"));
        ASSERT_EQ(lista->count(), 3);
        const auto haceClic = [&](int fila) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
        };
        haceClic(1);
        ASSERT_FALSE(imagen->pixmap().isNull());
        ASSERT_TRUE(QFile::remove(ruta));
        if (!caso.pon()) {
            std::printf("%s cannot be made here: that case is not run\n", caso.que);
            continue;
        }
        {
            VigiaDeEspera vigia(20000, QStringLiteral("the viewer to open ") + QString::fromLatin1(caso.que));
            QTest::mouseClick(imprimir, Qt::LeftButton);
            haceClic(0);
            haceClic(1);
        }
        EXPECT_TRUE(imagen->pixmap().isNull());
        EXPECT_TRUE(abiertos.isEmpty());
        ASSERT_EQ(s->prompts().mostrados().size(), 2u) << s->prompts().textos().join(QLatin1Char('|')).toStdString();
        for (const QString &texto : s->prompts().textos()) {
            EXPECT_TRUE(texto.contains(ruta + QString::fromUtf8(caso.rechazo))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QString::fromLatin1(caso.remedio) + ruta)) << texto.toStdString();
        }

        // The other files are still shown and opened.
        haceClic(0);
        ASSERT_FALSE(imagen->pixmap().isNull());
        EXPECT_EQ(imagen->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
        QTest::mouseClick(imprimir, Qt::LeftButton);
        EXPECT_EQ(abiertos, QStringList{carpeta.filePath(QStringLiteral("2026/001/00001/00001-1.png"))});
        if (!QFile::remove(ruta))
            QDir().rmdir(ruta);
    }
}

VELTA_EN_AMBOS_MOTORES(FrmVerArchivosAdjuntosTest);

} // namespace
