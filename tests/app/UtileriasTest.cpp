/*
 * Drives the tips, comment and credits dialogs with simulated clicks and keys, and checks what the
 * user then sees. Each test builds its own SesionDePrueba and opens the dialog on its session.
 * Messages are read back from the session's recorded prompts, and stored comments are read with
 * SQL over its connection. Child widgets are found by object name, so renaming one in a dialog
 * breaks these tests.
 */
#include "app/Botones.h"
#include "app/FrmComentario.h"
#include "app/FrmCreditos.h"
#include "app/FrmTips.h"
#include "db/Fechas.h"
#include "support/SesionDePrueba.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Compared with the raw tips, so it keeps their carriage returns.
const QString Final = QStringLiteral("\r\rPruebalo!!!!!..... funciona de verdad!!!! ;-)");

// The tips separate lines with \r, while the box's toPlainText() gives \n. Each \r becomes one \n,
// so blank lines survive: "a\r\rb" is expected as "a\n\nb".
QString mostrado(const QString &tip)
{
    QString t = tip;
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Guards against paging past either end or losing the tip shown there.
TEST(FrmTips, RecorreHastaSusExtremos)
{
    SesionDePrueba t;
    FrmTips tips(t.sesion());
    tips.show();
    const QStringList todos = FrmTips::Tips();
    // Fatal on purpose: the indexes used below, up to 19, are valid only with 20 tips.
    ASSERT_EQ(todos.size(), 20);
    for (const QString &tip : todos)
        EXPECT_TRUE(tip.endsWith(Final));
    // Four returns of the tip's own plus the two that open Final: six in a row, none trimmed.
    EXPECT_TRUE(todos.at(19).endsWith(QStringLiteral("considerable.\r\r\r\r") + Final));
    EXPECT_TRUE(todos.at(4).startsWith(QStringLiteral(
        "Puedes ejecutar el módulo de Captura desde el teclado.\r\rCuando te encuentras en la pantalla principal de "
        "VELTA\r\ral pulsar <Ctrl + C>")));

    auto *texto = tips.findChild<QTextEdit *>(QStringLiteral("TxtTip"));
    auto *anterior = tips.findChild<QPushButton *>(QStringLiteral("CmdAnterior"));
    auto *siguiente = tips.findChild<QPushButton *>(QStringLiteral("CmdSiguiente"));
    EXPECT_EQ(texto->toPlainText(), mostrado(todos.at(0)));

    QTest::mouseClick(anterior, Qt::LeftButton);
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_EQ(t.prompts().ultimo().texto, QStringLiteral("Has llegado al inicio de los Tips ;)"));
    EXPECT_EQ(t.prompts().ultimo().icono, Prompts::Icono::Informativo);
    EXPECT_EQ(texto->toPlainText(), mostrado(todos.at(0)));

    // 19 presses go from the first tip to the last. That the first one shows tip 2 also proves the
    // refused step back did not move the position.
    for (int i = 1; i < 20; ++i) {
        QTest::mouseClick(siguiente, Qt::LeftButton);
        EXPECT_EQ(texto->toPlainText(), mostrado(todos.at(i))) << "tip " << i + 1;
    }
    // Still only the message from the start: arriving at the last tip says nothing, only pressing
    // beyond it does.
    EXPECT_EQ(t.prompts().mostrados().size(), 1u);
    QTest::mouseClick(siguiente, Qt::LeftButton);
    EXPECT_EQ(t.prompts().ultimo().texto, QStringLiteral("Has llegado al final de los Tips ;)"));
    EXPECT_EQ(texto->toPlainText(), mostrado(todos.at(19)));
    // One press back must give index 18. Had the refused press moved the position past the end,
    // index 19 would show again.
    QTest::mouseClick(anterior, Qt::LeftButton);
    EXPECT_EQ(texto->toPlainText(), mostrado(todos.at(18)));

    QTest::mouseClick(tips.findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_FALSE(tips.isVisible());
}

// A shown comment screen with its own session, built anew for each test, so row and prompt counts
// do not carry over between tests.
class Comentarios : public ::testing::Test {
protected:
    void SetUp() override { pantalla.show(); }
    QPlainTextEdit *caja() { return pantalla.findChild<QPlainTextEdit *>(QStringLiteral("TxtComentario")); }
    void acepta()
    {
        QTest::mouseClick(
            pantalla.findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    }
    int filas() { return t.c().valor(QStringLiteral("SELECT COUNT(*) FROM Comentario")).toInt(); }

    // Declared before the screen because the screen is built from its session; it is also
    // destroyed after it.
    SesionDePrueba t;
    FrmComentario pantalla{t.sesion()};
};

// Guards against an empty comment being stored, and a comment with quotes being refused or altered.
TEST_F(Comentarios, GuardaComoSeEscribioYRechazaElVacio)
{
    acepta();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_EQ(t.prompts().ultimo().texto, QStringLiteral("Debe proporcionar un comentario. :("));
    EXPECT_EQ(t.prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_EQ(filas(), 0);

    // The apostrophe, double quotes, semicolon and accents would show up a statement that pastes
    // the text into its SQL, or a wrong encoding.
    const QString texto = QStringLiteral("No encuentro el menú de O'Brien; ¿\"dónde\" está?");
    teclea(caja(), texto);
    // The second of slack tolerates a stored time cut to whole seconds: sent at 10:00:05.7, kept
    // as 10:00:05, it is still later than 10:00:04.7.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    acepta();
    EXPECT_EQ(t.prompts().ultimo().texto, QStringLiteral("Tu mensaje ha sido enviado. Gracias por tu comentario."));
    EXPECT_EQ(t.prompts().ultimo().icono, Prompts::Icono::Informativo);
    // The text stays: pressing again sends it again.
    EXPECT_EQ(caja()->toPlainText(), texto);
    acepta();
    EXPECT_EQ(filas(), 2);
    // No order is asked for, as either row will do: both carry the same text and user, and both
    // were sent after the time noted.
    const auto fila
        = t.c().primerRegistro(QStringLiteral("SELECT Comentario, NombreUsuario, FechaEnvio FROM Comentario"));
    EXPECT_EQ(fila->value(0).toString(), texto);
    EXPECT_EQ(fila->value(1).toString(), QStringLiteral("USUARIO DE PRUEBA"));
    EXPECT_GE(Fechas::desdeBD(fila->value(2)), antes);
}

// Guards against a comment longer than its column, typed or pasted.
TEST_F(Comentarios, NoPasaDeMilCaracteres)
{
    // 995 characters leave room for five, so of the nine keys typed only "bcdef" enters. The 50
    // inserted next find the box full, and the size stays at 1000.
    caja()->insertPlainText(QString(995, QLatin1Char('a')));
    QTest::keyClicks(caja(), QStringLiteral("bcdefghij"));
    EXPECT_EQ(caja()->toPlainText(), QString(995, QLatin1Char('a')) + QStringLiteral("bcdef"));
    caja()->insertPlainText(QString(50, QLatin1Char('z')));
    EXPECT_EQ(caja()->toPlainText().size(), 1000);
    acepta();
    EXPECT_EQ(t.c().valor(QStringLiteral("SELECT Comentario FROM Comentario")).toString().size(), 1000);
}

// Guards against a failed store passing in silence or costing the user the text already written.
TEST_F(Comentarios, FalloAlGuardarSeInforma)
{
    // With its table gone, the comment cannot be stored.
    t.duenio().ejecuta(QStringLiteral("DROP TABLE Comentario"));
    QTest::keyClicks(caja(), QStringLiteral("hola"));
    acepta();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_EQ(t.prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(
        t.prompts().ultimo().texto.startsWith(QStringLiteral("Prueba\r\rLa operación de almacenar no se realizó.")));
    EXPECT_EQ(caja()->toPlainText(), QStringLiteral("hola"));
}

// Guards against a credits screen that does not close or that offers the comment button. The
// screen is shown first because a child of a hidden window is never visible, and the check would
// then prove nothing.
TEST(FrmCreditos, SeCierraYNoMuestraElBotonDeComentario)
{
    SesionDePrueba t;
    FrmCreditos creditos(t.sesion());
    creditos.show();
    EXPECT_EQ(creditos.windowTitle(), QStringLiteral("Créditos"));
    EXPECT_FALSE(creditos.findChild<QPushButton *>(QStringLiteral("CmdEnviaComen"))->isVisible());
    QTest::mouseClick(creditos.findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_FALSE(creditos.isVisible());
}

} // namespace
