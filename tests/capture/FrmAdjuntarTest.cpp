#include "capture/FrmAdjuntar.h"
#include "capture/FrmAdjuntarArchivos.h"
#include "capture/FrmVerArchivosAdjuntos.h"
#include "controls/DatosCapturaInicial.h"
#include "db/procedures/Adjuntos.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString Exito = QStringLiteral("La operación de adjuntar archivos se realizó correctamente. ;)");

// Matter 00001 of the current year in area "001"; a folder of scanned pictures (two JPEG pictures, one of them
// with an upper-case extension, a file named ".jpg" that is no picture, and a PNG picture); an empty attachments
// folder.
class FrmAdjuntarTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->sesion().CarpetaAdjuntos = adjuntos.path();
        s->sesion().BarraEstado = &barra;
        if (!s->c().existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {anio}))
            s->c().ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?)"), {anio, anio});
        insertaAsuntoCapturado(s->c(), QStringLiteral("00001"), anio, QStringLiteral("001"));
        imagen(QStringLiteral("oficio.jpg"), Qt::red, "JPG");
        imagen(QStringLiteral("ANEXO.JPG"), Qt::blue, "JPG");
        imagen(QStringLiteral("plano.png"), Qt::green, "PNG");
        QFile danado(origen.filePath(QStringLiteral("danado.jpg")));
        ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
        danado.write("no es una imagen");
    }

    void imagen(const QString &nombre, Qt::GlobalColor color, const char *formato)
    {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(color);
        ASSERT_TRUE(i.save(origen.filePath(nombre), formato)) << nombre.toStdString();
    }

    QStringList lista(const char *nombre, QWidget *pantalla) const
    {
        QStringList r;
        auto *l = pantalla->findChild<QListWidget *>(QLatin1String(nombre));
        for (int i = 0; l && i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Picks the file in the folder's list and presses ">".
    static void agrega(QWidget *dialogo, const QString &nombre)
    {
        auto *archivos = dialogo->findChild<QListWidget *>(QStringLiteral("Archivos"));
        const auto hallados = archivos->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(hallados.size(), 1) << nombre.toStdString();
        archivos->setCurrentItem(hallados.front());
        QTest::mouseClick(dialogo->findChild<QPushButton *>(QStringLiteral("CmdAgregar")), Qt::LeftButton);
    }
    static void pulsa(QWidget *dialogo, const char *boton)
    {
        QTest::mouseClick(dialogo->findChild<QToolButton *>(QLatin1String(boton)), Qt::LeftButton);
    }

    // Every file under the attachments folder, hidden ones too, relative to it.
    QStringList enDisco() const
    {
        QStringList r;
        QDirIterator it(adjuntos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(adjuntos.path()).relativeFilePath(it.next());
        r.sort();
        return r;
    }
    QStringList adjuntados() { return nombresDe(TKMSArchivosAdjuntos(s->c(), clave)); }
    static QStringList nombresDe(const QList<ArchivoAdjunto> &archivos)
    {
        QStringList r;
        for (const ArchivoAdjunto &a : archivos)
            r << a.NombreArchivo;
        r.sort();
        return r;
    }

    const QString anio = QString::number(QDate::currentDate().year());
    const ClaveAsunto clave{QStringLiteral("00001"), anio, QStringLiteral("001")};
    QTemporaryDir origen;
    QTemporaryDir adjuntos;
    QStatusBar barra;
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against the whole road failing: the matter found in the panel, the folder asked for, two pictures
// attached into the matter's folder, the viewer listing them and the panel offering them when the matter is
// found again.
TEST_P(FrmAdjuntarTest, AdjuntaDosArchivosAlAsuntoMostrado)
{
    FrmAdjuntarArchivos forma(s->sesion());
    forma.show();
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Adjuntar archivos"));
    // The area is locked to the user's; the focus starts in the folio.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("MskFolio"));
    auto *panel = forma.findChild<DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CveAreaUsuario(), QStringLiteral("001"));
    EXPECT_EQ(panel->CveAreaQTurnaAsunto(), QStringLiteral("001"));
    escribeEn(
        forma.findChild<QWidget *>(QStringLiteral("MskFolio"))->findChild<QLineEdit *>(), QStringLiteral("00001"));
    QTest::mouseClick(forma.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
    ASSERT_EQ(panel->ClaveMostrada().Folio, QStringLiteral("00001"));
    auto *verAdjuntos = forma.findChild<QPushButton *>(QStringLiteral("CmdArchivosAdjuntos"));
    EXPECT_FALSE(verAdjuntos->isVisible());

    s->prompts().eligeArchivo(origen.path());
    QStringList listados;
    QString titulo;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs));
        QWidget *dialogo = QApplication::activeModalWidget();
        titulo = dialogo->objectName();
        listados = lista("Archivos", dialogo);
        agrega(dialogo, QStringLiteral("oficio.jpg"));
        agrega(dialogo, QStringLiteral("ANEXO.JPG"));
        pulsa(dialogo, "CmdGuardar");
        EXPECT_EQ(barra.currentMessage(), Exito);
        EXPECT_FALSE(dialogo->findChild<QToolButton *>(QStringLiteral("CmdGuardar"))->isEnabled());
        pulsa(dialogo, "CmdCerrar");
    });
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdAdjuntar")), Qt::LeftButton);
    EXPECT_EQ(titulo, QStringLiteral("FrmAdjuntar"));
    ASSERT_EQ(s->prompts().mostrados().size(), 1u) << s->prompts().textos().join('|').toStdString();
    EXPECT_EQ(s->prompts().ultimo().titulo, QStringLiteral("Selecciona un directorio"));
    EXPECT_EQ(forma.vRutaDeJpgs(), origen.path());
    // The ".jpg" files whatever their letter case; not the PNG.
    EXPECT_EQ(listados, QStringList({"ANEXO.JPG", "danado.jpg", "oficio.jpg"}));

    EXPECT_EQ(adjuntados(), QStringList({"ANEXO.JPG", "oficio.jpg"}));
    const QString carpeta = anio + QStringLiteral("/001/00001/");
    EXPECT_EQ(enDisco(), QStringList({carpeta + "ANEXO.JPG", carpeta + "oficio.jpg"}));
    FrmVerArchivosAdjuntos visor(s->sesion(), clave);
    EXPECT_EQ(lista("lista", &visor), QStringList({"ANEXO.JPG", "oficio.jpg"}));

    QTest::mouseClick(forma.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
    EXPECT_TRUE(verAdjuntos->isVisible());
}

// Guards against attaching to a matter merely typed and never found, and against the folder's cancel not
// opening the list.
TEST_P(FrmAdjuntarTest, SoloAlAsuntoMostradoYCarpetaCancelada)
{
    FrmAdjuntarArchivos forma(s->sesion());
    forma.show();
    escribeEn(
        forma.findChild<QWidget *>(QStringLiteral("MskFolio"))->findChild<QLineEdit *>(), QStringLiteral("00001"));
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdAdjuntar")), Qt::LeftButton);
    ASSERT_EQ(s->prompts().textos(), QStringList({"Recupere primero el asunto al que se adjuntarán los archivos. :)"}));
    EXPECT_EQ(s->prompts().ultimo().icono, Prompts::Icono::Critico);

    QTest::mouseClick(forma.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
    s->prompts().limpia();
    s->prompts().eligeArchivo(QString());
    bool abierto = false;
    QStringList listados{QStringLiteral("algo")};
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs));
        QWidget *dialogo = QApplication::activeModalWidget();
        abierto = dialogo->objectName() == QLatin1String("FrmAdjuntar");
        listados = lista("Archivos", dialogo);
        pulsa(dialogo, "CmdCerrar");
    });
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdAdjuntar")), Qt::LeftButton);
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(listados.isEmpty());
    EXPECT_TRUE(forma.vRutaDeJpgs().isEmpty());
    EXPECT_EQ(s->prompts().mostrados().size(), 1u); // only the folder's question
}

// Guards against the list dialog adding nothing or twice, removing the wrong entry, a preview kept from another
// picture, an empty save, and a folder that cannot be reached still offering to save.
TEST_P(FrmAdjuntarTest, ListaYVistaPrevia)
{
    FrmAdjuntar dialogo(s->sesion(), origen.path(), clave);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Adjuntar archivos"));
    auto *archivos = dialogo.findChild<QListWidget *>(QStringLiteral("Archivos"));
    auto *imagen = dialogo.findChild<QLabel *>(QStringLiteral("Imagen"));
    auto *agregar = dialogo.findChild<QPushButton *>(QStringLiteral("CmdAgregar"));
    auto *quitar = dialogo.findChild<QPushButton *>(QStringLiteral("CmdQuitar"));
    EXPECT_EQ(agregar->text(), QStringLiteral(">"));
    EXPECT_EQ(agregar->toolTip(), QStringLiteral("Adjuntar archivo"));
    EXPECT_EQ(quitar->text(), QStringLiteral("<"));
    EXPECT_EQ(quitar->toolTip(), QStringLiteral("Quitar archivo"));

    // Nothing picked: ">" adds nothing.
    QTest::mouseClick(agregar, Qt::LeftButton);
    EXPECT_TRUE(lista("LstArchivos", &dialogo).isEmpty());

    archivos->setCurrentItem(archivos->findItems(QStringLiteral("oficio.jpg"), Qt::MatchExactly).front());
    ASSERT_FALSE(imagen->pixmap().isNull());
    const QColor centro = imagen->pixmap().toImage().pixelColor(8, 8); // red, give or take the compression
    EXPECT_GT(centro.red(), 200);
    EXPECT_LT(centro.blue(), 60);
    archivos->setCurrentItem(archivos->findItems(QStringLiteral("danado.jpg"), Qt::MatchExactly).front());
    EXPECT_TRUE(imagen->pixmap().isNull());

    agrega(&dialogo, QStringLiteral("oficio.jpg"));
    agrega(&dialogo, QStringLiteral("ANEXO.JPG"));
    agrega(&dialogo, QStringLiteral("oficio.jpg"));
    EXPECT_EQ(lista("LstArchivos", &dialogo), QStringList({"oficio.jpg", "ANEXO.JPG"}));
    // Names that differ only in letter case are different files.
    FrmAdjuntarTest::imagen(QStringLiteral("Oficio.jpg"), Qt::yellow, "JPG");
    FrmAdjuntar otra(s->sesion(), origen.path(), clave);
    agrega(&otra, QStringLiteral("oficio.jpg"));
    agrega(&otra, QStringLiteral("Oficio.jpg"));
    EXPECT_EQ(lista("LstArchivos", &otra), QStringList({"oficio.jpg", "Oficio.jpg"}));
    ASSERT_EQ(s->prompts().textos(), QStringList({"El archivo ya fue seleccionado"}));
    EXPECT_EQ(s->prompts().ultimo().icono, Prompts::Icono::Ninguno);

    auto *elegidos = dialogo.findChild<QListWidget *>(QStringLiteral("LstArchivos"));
    ASSERT_EQ(elegidos->currentRow(), -1); // nothing picked yet
    QTest::mouseClick(quitar, Qt::LeftButton);
    EXPECT_EQ(elegidos->count(), 2);
    QTest::mouseClick(elegidos->viewport(), Qt::LeftButton, {}, elegidos->visualItemRect(elegidos->item(0)).center());
    QTest::mouseClick(quitar, Qt::LeftButton);
    EXPECT_EQ(lista("LstArchivos", &dialogo), QStringList({"ANEXO.JPG"}));
    QTest::mouseClick(quitar, Qt::LeftButton);
    EXPECT_TRUE(lista("LstArchivos", &dialogo).isEmpty());

    s->prompts().limpia();
    pulsa(&dialogo, "CmdGuardar");
    EXPECT_EQ(s->prompts().textos(), QStringList({"Seleccione al menos un archivo. ;)"}));
    EXPECT_TRUE(adjuntados().isEmpty());

    // A folder that cannot be reached: said once, and saving is off.
    s->prompts().limpia();
    FrmAdjuntar sinCarpeta(s->sesion(), origen.filePath(QStringLiteral("no-existe")), clave);
    ASSERT_EQ(s->prompts().textos(),
        QStringList({"Prueba\r\rLa ubicación donde se encuentran los archivos digitalizados no esta disponible,"
                     " inténtelo más tarde. \r\rSi la situación persiste. Comuníquelo al personal responsable del"
                     " sistema. ;)"}));
    EXPECT_FALSE(sinCarpeta.findChild<QToolButton *>(QStringLiteral("CmdGuardar"))->isEnabled());
}

// Guards against a failed save leaving rows or files behind, a message that does not name the file already
// attached, and a dialog that loses the clerk's list; and against a name taken on disk overwriting its file.
TEST_P(FrmAdjuntarTest, FallaNoDejaNadaYNoSobrescribe)
{
    AdjuntaArchivos(
        s->c(), adjuntos.path(), clave, origen.path(), {QStringLiteral("ANEXO.JPG")}, QStringLiteral("prueba"));
    const QStringList antes = enDisco();

    struct Caso {
        const char *que;
        QStringList nombres;
        std::function<void()> prepara;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"one already attached", {"oficio.jpg", "ANEXO.JPG"}, [] {},
            QStringLiteral("Prueba\r\rNo es posible adjuntar los archivos debido a que el archivo: ANEXO.JPG ya se"
                           " habían adjuntado, elimínelo de la selección y vuelva a intentar. :(")},
        {"a file gone from the folder", {"oficio.jpg", "danado.jpg"},
            [this] { QFile::remove(origen.filePath(QStringLiteral("danado.jpg"))); },
            QStringLiteral("Prueba\r\rNo es posible adjuntar los archivos. :(\r\rError: No se puede leer el archivo ")
                + origen.filePath(QStringLiteral("danado.jpg"))},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        s->prompts().limpia();
        FrmAdjuntar dialogo(s->sesion(), origen.path(), clave);
        for (const QString &n : caso.nombres)
            agrega(&dialogo, n);
        caso.prepara();
        pulsa(&dialogo, "CmdGuardar");
        ASSERT_EQ(s->prompts().mostrados().size(), 1u);
        EXPECT_TRUE(s->prompts().ultimo().texto.startsWith(caso.mensaje)) << s->prompts().ultimo().texto.toStdString();
        EXPECT_EQ(s->prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_EQ(adjuntados(), QStringList({"ANEXO.JPG"}));
        EXPECT_EQ(enDisco(), antes);
        EXPECT_EQ(lista("LstArchivos", &dialogo), caso.nombres);
        EXPECT_TRUE(dialogo.findChild<QToolButton *>(QStringLiteral("CmdGuardar"))->isEnabled());
        EXPECT_TRUE(barra.currentMessage().isEmpty());
    }

    // A name already on disk in the matter's folder (a file left there): a free variant, the old file untouched.
    const QString previo = adjuntos.filePath(anio + QStringLiteral("/001/00001/oficio.jpg"));
    {
        QFile f(previo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("archivo anterior");
    }
    FrmAdjuntar dialogo(s->sesion(), origen.path(), clave);
    agrega(&dialogo, QStringLiteral("oficio.jpg"));
    pulsa(&dialogo, "CmdGuardar");
    EXPECT_EQ(barra.currentMessage(), Exito);
    QFile f(previo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("archivo anterior"));
    const auto fila = s->c().primerRegistro(
        QStringLiteral("SELECT RutaArchivo FROM ArchivosAdjuntos WHERE NombreArchivo = 'oficio.jpg'"));
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->value(0).toString(), QStringLiteral("oficio (2).jpg"));
    QImage guardada(adjuntos.filePath(anio + QStringLiteral("/001/00001/oficio (2).jpg")));
    EXPECT_FALSE(guardada.isNull());
}

// Guards against the dialog waiting for ever on a named pipe that another clerk put in place of a listed picture in
// the shared folder of scanned pictures (open() would wait until somebody writes in it): its preview shows nothing,
// saving says what it is and what to remove, nothing is stored, and the dialog still attaches the other pictures.
// Under a watch that ends the run when the dialog does not return.
TEST_P(FrmAdjuntarTest, TuberiaEnLugarDeUnaImagen)
{
    FrmAdjuntar dialogo(s->sesion(), origen.path(), clave);
    dialogo.show();
    auto *archivos = dialogo.findChild<QListWidget *>(QStringLiteral("Archivos"));
    auto *imagen = dialogo.findChild<QLabel *>(QStringLiteral("Imagen"));
    const QString tuberia = origen.filePath(QStringLiteral("oficio.jpg"));
    ASSERT_TRUE(QFile::remove(tuberia));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0660), 0);
    const auto item = [&](const char *nombre) {
        return archivos->visualItemRect(archivos->findItems(QLatin1String(nombre), Qt::MatchExactly).front()).center();
    };
    {
        VigiaDeEspera vigia(20000, QStringLiteral("the preview of a named pipe"));
        QTest::mouseClick(archivos->viewport(), Qt::LeftButton, {}, item("ANEXO.JPG"));
        ASSERT_FALSE(imagen->pixmap().isNull());
        QTest::mouseClick(archivos->viewport(), Qt::LeftButton, {}, item("oficio.jpg"));
        EXPECT_TRUE(imagen->pixmap().isNull());
        QTest::mouseClick(dialogo.findChild<QPushButton *>(QStringLiteral("CmdAgregar")), Qt::LeftButton);
    }
    agrega(&dialogo, QStringLiteral("ANEXO.JPG"));
    EXPECT_EQ(lista("LstArchivos", &dialogo), QStringList({"oficio.jpg", "ANEXO.JPG"}));
    {
        VigiaDeEspera vigia(20000, QStringLiteral("the attach of a named pipe"));
        pulsa(&dialogo, "CmdGuardar");
    }
    ASSERT_EQ(s->prompts().mostrados().size(), 1u);
    EXPECT_TRUE(s->prompts().ultimo().texto.startsWith(
        QStringLiteral("Prueba\r\rNo es posible adjuntar los archivos. :(\r\rError: ") + tuberia
        + QStringLiteral(" es una tubería con nombre (FIFO), no un archivo")))
        << s->prompts().ultimo().texto.toStdString();
    EXPECT_TRUE(s->prompts().ultimo().texto.contains(QStringLiteral("(rm ") + tuberia))
        << s->prompts().ultimo().texto.toStdString();
    EXPECT_TRUE(adjuntados().isEmpty());
    EXPECT_TRUE(enDisco().isEmpty()) << enDisco().join(QLatin1Char(' ')).toStdString();

    auto *elegidos = dialogo.findChild<QListWidget *>(QStringLiteral("LstArchivos"));
    QTest::mouseClick(elegidos->viewport(), Qt::LeftButton, {}, elegidos->visualItemRect(elegidos->item(0)).center());
    QTest::mouseClick(dialogo.findChild<QPushButton *>(QStringLiteral("CmdQuitar")), Qt::LeftButton);
    pulsa(&dialogo, "CmdGuardar");
    EXPECT_EQ(barra.currentMessage(), Exito);
    EXPECT_EQ(adjuntados(), QStringList({"ANEXO.JPG"}));
}

VELTA_EN_AMBOS_MOTORES(FrmAdjuntarTest);

} // namespace
