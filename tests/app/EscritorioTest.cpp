#include "app/Botones.h"
#include "app/QtPrompts.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/ZonaHoraria.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The test program starts as the program does (Escritorio::prepara, in support/main.cpp).

// Guards against a screen's Windows font falling back to whatever the machine has (a calligraphic italic for
// "Comic Sans MS"): each is drawn in the stand-in installed with the program.
TEST(Escritorio, FuentesDeWindowsConSusSustitutos)
{
    const struct {
        const char *nombre;
        const char *sustituto;
    } casos[] = {
        {"Comic Sans MS", "Comic Neue"},
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(caso.nombre))).family().toStdString(), caso.sustituto);
    }
    // As a screen shows them: its button, and a box that names no font, whatever the machine's default is.
    Botones::CmdGuardar guardar;
    EXPECT_EQ(QFontInfo(guardar.boton()->font()).family().toStdString(), "Comic Neue");
    QLineEdit caja;
    EXPECT_EQ(QFontInfo(caja.font()).family().toStdString(), "DejaVu Sans");
}

QStringList textosDeBotones(QDialog *dialogo)
{
    QStringList textos;
    if (auto *caja = dialogo->findChild<QDialogButtonBox *>())
        for (QAbstractButton *b : caja->buttons())
            textos << b->text();
    return textos;
}

QString textoDeEtiqueta(QDialog *dialogo, const char *nombre)
{
    auto *etiqueta = dialogo->findChild<QLabel *>(QString::fromLatin1(nombre));
    return etiqueta ? etiqueta->text() : QStringLiteral("(sin %1)").arg(QLatin1String(nombre));
}

// Guards against Qt's own dialogs and menus speaking English to the office: the real prompts' input box, file
// chooser and print dialog, and a text box's context menu, read in Spanish.
TEST(Escritorio, DialogosYMenusDeQtEnEspanol)
{
    QtPrompts prompts;
    QPrinter impresora;
    const struct {
        const char *caso;
        std::function<void()> abre;
        std::function<QStringList(QDialog *)> lee;
        QStringList esperado;
    } casos[] = {
        {"caja de entrada", [&] { prompts.entrada(QStringLiteral("Folio:"), QStringLiteral("VELTA"), {}); },
            textosDeBotones, {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}},
        {"abrir archivo", [&] { prompts.abrirArchivo(QStringLiteral("Abrir"), QDir::tempPath(), {}); },
            [](QDialog *d) {
                return QStringList{textoDeEtiqueta(d, "lookInLabel"), textoDeEtiqueta(d, "fileNameLabel")};
            },
            {QStringLiteral("Ver en:"), QStringLiteral("&Nombre de fichero:")}},
        {"imprimir", [&] { prompts.elegirImpresora(impresora, 3); },
            [](QDialog *d) { return QStringList{d->windowTitle()} + textosDeBotones(d); },
            {QStringLiteral("Imprimir"), QStringLiteral("Im&primir"), QStringLiteral("Cancelar"),
                QStringLiteral("&Opciones >>")}},
        // Texts that Qt's own catalog leaves in English.
        {"opciones de impresión", [&] { prompts.elegirImpresora(impresora, 3); },
            [](QDialog *d) {
                QStringList textos;
                for (const char *nombre : {"pagesRadioButton", "noDuplex", "duplexLong", "duplexShort"}) {
                    auto *boton = d->findChild<QAbstractButton *>(QLatin1String(nombre));
                    textos << (boton ? boton->text() : QStringLiteral("(sin %1)").arg(QLatin1String(nombre)));
                }
                auto *dobleCara = d->findChild<QGroupBox *>(QStringLiteral("duplex"));
                return textos << (dobleCara ? dobleCara->title() : QStringLiteral("(sin duplex)"));
            },
            {QStringLiteral("Páginas"), QStringLiteral("Desactivada"),
                QStringLiteral("Encuadernación por el lado largo"), QStringLiteral("Encuadernación por el lado corto"),
                QStringLiteral("Impresión a doble cara")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        QStringList visto;
        abreYCierraModal(caso.abre, [&](QDialog *d) { visto = caso.lee(d); });
        EXPECT_EQ(visto.join(u'|').toStdString(), caso.esperado.join(u'|').toStdString());
    }

    QLineEdit caja;
    const std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    QStringList acciones;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            acciones << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(acciones.join(u'|').toStdString(), "&Deshacer|&Rehacer|Cor&tar|&Copiar|&Pegar|Borrar|Seleccionar todo");
}

// Guards against the file chooser speaking the machine's language (the tests run under C.UTF-8): its list names
// a folder "Carpeta", writes sizes and dates as the office does (day first, no English month) and its
// headers and the calendar of a date box are in Spanish.
TEST(Escritorio, ListaDelSelectorDeArchivosEnEspanol)
{
    ZonaHoraria zona("America/Mexico_City");
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("Oficios")));
    QFile carta(carpeta.filePath(QStringLiteral("carta.txt")));
    ASSERT_TRUE(carta.open(QIODevice::WriteOnly));
    carta.write(QByteArray(4096, 'x'));
    ASSERT_TRUE(carta.flush()); // a write after the time would set it again
    ASSERT_TRUE(carta.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    carta.close();

    QtPrompts prompts;
    QStringList encabezados;
    std::map<QString, QStringList> renglones;
    abreYCierraModal([&] { prompts.abrirArchivo(QStringLiteral("Abrir"), carpeta.path(), {}); },
        [&](QDialog *d) {
            // The list's columns, as the user shows them.
            auto *detalle = d->findChild<QToolButton *>(QStringLiteral("detailModeButton"));
            ASSERT_TRUE(detalle);
            QTest::mouseClick(detalle, Qt::LeftButton);
            auto *lista = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_TRUE(lista && lista->isVisible());
            QAbstractItemModel *modelo = lista->model();
            ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(lista->rootIndex()) == 2; }, EsperaHolgadaMs));
            for (int c = 0; c < modelo->columnCount(lista->rootIndex()); ++c)
                encabezados << modelo->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < 2; ++r) {
                QStringList columnas;
                for (int c = 0; c < modelo->columnCount(lista->rootIndex()); ++c)
                    columnas << modelo->index(r, c, lista->rootIndex()).data().toString();
                renglones[columnas.value(0)] = columnas;
            }
        });
    EXPECT_EQ(encabezados.join(u'|').toStdString(), "Nombre|Tamaño|Tipo|Última modificación");
    ASSERT_EQ(renglones.count(QStringLiteral("Oficios")), 1u);
    EXPECT_EQ(renglones[QStringLiteral("Oficios")].value(2).toStdString(), "Carpeta");
    ASSERT_EQ(renglones.count(QStringLiteral("carta.txt")), 1u);
    EXPECT_EQ(renglones[QStringLiteral("carta.txt")].value(1).toStdString(), "4.00 KiB");
    EXPECT_EQ(renglones[QStringLiteral("carta.txt")].value(3).toStdString(), "05/03/26 14:30");

    // A date box writes the day first, and its calendar names the month in Spanish.
    QDateEdit fecha(QDate(2026, 12, 13));
    fecha.setCalendarPopup(true);
    fecha.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fecha, EsperaHolgadaMs));
    EXPECT_EQ(fecha.text().toStdString(), "13/12/26");
    QTest::mouseClick(&fecha, Qt::LeftButton, {}, QPoint(fecha.width() - 6, fecha.height() / 2));
    QCalendarWidget *calendario = fecha.calendarWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendario->isVisible(); }, EsperaHolgadaMs));
    auto *mes = calendario->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_TRUE(mes);
    EXPECT_EQ(mes->text().toStdString(), "diciembre");
    calendario->window()->close();
}

} // namespace
