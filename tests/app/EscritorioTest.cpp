#include "app/Botones.h"
#include "app/QtPrompts.h"
#include "support/DialogoModal.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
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

} // namespace
