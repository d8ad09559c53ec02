#include "app/CorrectorOrtografico.h"
#include "app/MensajeTemporal.h"
#include "platform/DialogoOrtografia.h"
#include "support/ScriptedPrompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using R = Prompts::Respuesta;

// Scripted prompts that also note whether the wait banner was still showing when a box came up.
class PromptsConBanner : public ScriptedPrompts {
public:
    Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision) override
    {
        bannerAlPreguntar.push_back(banner && banner->isVisible());
        return ScriptedPrompts::pregunta(texto, titulo, icono, botones, porOmision);
    }
    QPointer<MensajeTemporal> banner;
    std::vector<bool> bannerAlPreguntar;
};

// One answer of the clerk in the dialog: the word expected, what is typed as replacement (if anything) and the
// button pressed ("Esc" presses Escape).
struct Paso {
    QString palabra;
    QString reemplazo;
    const char *boton;
};

// A screen with a text box, the wait banner and the spell-check installed on F7; the dialog is answered from
// a script instead of running modally.
class Pantalla {
public:
    Pantalla(bool plana, const QString &mensajeFalla)
    {
        banner = new MensajeTemporal(&ventana);
        prompts.banner = banner;
        if (plana) {
            auto *caja = new QPlainTextEdit(&ventana);
            corrector = CorrectorOrtografico::instala(caja, prompts, banner, mensajeFalla);
            this->caja = caja;
            documento = caja->document();
        } else {
            auto *caja = new QTextEdit(&ventana);
            corrector = CorrectorOrtografico::instala(caja, prompts, banner, mensajeFalla);
            this->caja = caja;
            documento = caja->document();
        }
        corrector->opciones().ejecutaDialogo = [this](DialogoOrtografia &d) { return responde(d); };
        ventana.resize(400, 300);
        ventana.show();
    }

    void escribe(const QString &texto) { documento->setPlainText(texto); }
    QString texto() const { return documento->toPlainText(); }

    int responde(DialogoOrtografia &d)
    {
        ++dialogos;
        bannerDuranteDialogo = banner->isVisible();
        leyendaDuranteDialogo = banner->leyenda();
        padreDelDialogo = d.parentWidget();
        d.show();
        for (const Paso &paso : guion) {
            EXPECT_EQ(d.palabraActual(), paso.palabra);
            if (!paso.reemplazo.isEmpty()) {
                auto *cambiarA = d.findChild<QLineEdit *>(QStringLiteral("TxtCambiarA"));
                cambiarA->selectAll();
                QTest::keyClicks(cambiarA, paso.reemplazo);
            }
            if (QLatin1String(paso.boton) == QLatin1String("Esc"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(paso.boton)), Qt::LeftButton);
        }
        return d.result();
    }

    QWidget ventana;
    QWidget *caja = nullptr;
    QTextDocument *documento = nullptr;
    MensajeTemporal *banner = nullptr;
    PromptsConBanner prompts;
    CorrectorOrtografico *corrector = nullptr;
    std::vector<Paso> guion;
    int dialogos = 0;
    bool bannerDuranteDialogo = false;
    QString leyendaDuranteDialogo;
    QWidget *padreDelDialogo = nullptr;
};

// Guards against the corrected text losing its line breaks, the banner not showing while the check runs or
// staying up after it, and the correction not being one step that Ctrl+Z takes back.
TEST(CorrectorOrtografico, F7CorrigeLaCajaYConservaLosSaltosDeLinea)
{
    Pantalla p(false, Ortografia::FallaFrmRegistro);
    const QString original = QStringLiteral("La escuala recibió el ofisio.\nEl niño estudia.\n\nOtro ofisio.");
    p.escribe(original);
    // The font size the screen gave the whole text stays on the corrected words.
    auto *rica = static_cast<QTextEdit *>(p.caja);
    rica->selectAll();
    rica->setFontPointSize(14);
    rica->moveCursor(QTextCursor::Start);
    p.guion = {{"escuala", "escuela", "CmdCambiar"}, {"ofisio", "oficio", "CmdCambiarTodas"}};

    QTest::keyClick(p.caja, Qt::Key_F7);

    EXPECT_EQ(p.dialogos, 1);
    EXPECT_TRUE(p.bannerDuranteDialogo);
    EXPECT_EQ(p.leyendaDuranteDialogo, QStringLiteral("Cargando y ejecutando el corrector ortográfico."));
    EXPECT_EQ(p.padreDelDialogo, &p.ventana);
    EXPECT_FALSE(p.banner->isVisible());
    EXPECT_TRUE(p.prompts.vacio());
    EXPECT_EQ(p.texto(), QStringLiteral("La escuela recibió el oficio.\nEl niño estudia.\n\nOtro oficio."));
    for (const QString &palabra : {QStringLiteral("escuela"), QStringLiteral("Otro oficio")}) {
        QTextCursor c(p.documento);
        c.setPosition(static_cast<int>(p.texto().indexOf(palabra) + palabra.size()));
        EXPECT_EQ(c.charFormat().fontPointSize(), 14) << palabra.toStdString();
    }

    QTest::keyClick(p.caja, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.texto(), original);
}

// Guards against the check starting on other keys (F3 pastes the interested party on the capture screen) or
// not starting on F7 with a shift key held, and against the banner staying up after a key.
TEST(CorrectorOrtografico, SoloF7ConCualquierModificadorArrancaLaRevision)
{
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        bool arranca;
    } casos[] = {
        {Qt::Key_F7, Qt::NoModifier, true},
        {Qt::Key_F7, Qt::ShiftModifier, true},
        {Qt::Key_F7, Qt::ControlModifier, true},
        {Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier, true},
        {Qt::Key_F3, Qt::NoModifier, false},
        {Qt::Key_F8, Qt::NoModifier, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(QKeySequence(caso.tecla | caso.modificadores).toString().toStdString());
        Pantalla p(false, Ortografia::FallaFrmRegistro);
        p.escribe(QStringLiteral("Una escuala"));
        p.guion = {{"escuala", "escuela", "CmdCambiar"}};
        p.banner->show();
        QTest::keyClick(p.caja, caso.tecla, caso.modificadores);
        EXPECT_EQ(p.dialogos, caso.arranca ? 1 : 0);
        EXPECT_EQ(p.texto(), caso.arranca ? QStringLiteral("Una escuela") : QStringLiteral("Una escuala"));
        EXPECT_FALSE(p.banner->isVisible());
        EXPECT_TRUE(p.prompts.vacio());
    }
}

// Guards against a half-corrected text after Cancel, a crash or silence when the dictionary is missing, and
// the failure box showing under the banner or with the wrong text, icon, buttons or title.
TEST(CorrectorOrtografico, FallaOCancelacionDejanElTextoYMuestranElMensaje)
{
    QTemporaryDir sinDiccionarios;
    const struct {
        const char *causa;
        bool plana;
        QString mensaje;
        std::vector<Paso> guion;
        bool falla = false;
        bool sinDiccionario = false;
        R respuesta = R::Aceptar;
    } casos[] = {
        {"Cancelar tras un cambio", false, Ortografia::FallaFrmRegistro,
            {{"escuala", "escuela", "CmdCambiar"}, {"ofisio", "", "CmdCancelar"}}},
        {"Esc", true, Ortografia::Falla, {{"escuala", "", "Esc"}}, false, false, R::Cancelar},
        {"error en el dialogo", false, Ortografia::Falla, {}, true},
        {"sin diccionario", true, Ortografia::Falla, {}, false, true},
        {"sin diccionario en la captura", false, Ortografia::FallaFrmRegistro, {}, false, true, R::Cancelar},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.causa);
        Pantalla p(caso.plana, caso.mensaje);
        const QString original = QStringLiteral("La escuala recibió\r\nel ofisio.");
        p.escribe(original);
        const QString antes = p.texto();
        p.guion = caso.guion;
        if (caso.falla)
            p.corrector->opciones().ejecutaDialogo
                = [](DialogoOrtografia &) -> int { throw std::runtime_error("falla"); };
        if (caso.sinDiccionario)
            p.corrector->opciones().carpetaDiccionarios = sinDiccionarios.path();
        p.prompts.responde(caso.respuesta);

        QTest::keyClick(p.caja, Qt::Key_F7);

        EXPECT_EQ(p.texto(), antes);
        EXPECT_FALSE(p.banner->isVisible());
        ASSERT_EQ(p.prompts.mostrados().size(), 1u);
        const auto &caja = p.prompts.ultimo();
        EXPECT_EQ(caja.texto, caso.mensaje);
        EXPECT_EQ(caja.titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(caja.icono, Prompts::Icono::Critico);
        EXPECT_EQ(caja.botones, Prompts::Botones::AceptarCancelar);
        EXPECT_EQ(p.prompts.bannerAlPreguntar, std::vector<bool>{false});
        EXPECT_TRUE(p.prompts.sinRespuestasPendientes());
    }
}

// Guards against a text with nothing to correct being touched, or the clerk getting no sign that it ran.
TEST(CorrectorOrtografico, TextoSinPalabrasDesconocidasQuedaIgualYSeAvisa)
{
    for (const QString &texto : {QStringLiteral("El niño estudia en la escuela.\nVergüenza bilingüe."), QString()}) {
        SCOPED_TRACE(texto.toStdString());
        Pantalla p(false, Ortografia::FallaFrmRegistro);
        p.escribe(texto);
        QTest::keyClick(p.caja, Qt::Key_F7);
        EXPECT_EQ(p.dialogos, 0);
        EXPECT_EQ(p.texto(), texto);
        EXPECT_FALSE(p.banner->isVisible());
        ASSERT_EQ(p.prompts.mostrados().size(), 1u);
        EXPECT_EQ(p.prompts.ultimo().texto, Ortografia::SinErrores);
        EXPECT_EQ(p.prompts.ultimo().icono, Prompts::Icono::Informativo);
    }
}

// Guards against the plain-text entry changing the line ends it was given.
TEST(CorrectorOrtografico, TextoPlanoConservaRetornoYSalto)
{
    Pantalla p(false, Ortografia::Falla);
    p.guion = {{"escuala", "escuela", "CmdCambiar"}};
    QString texto = QStringLiteral("Uno escuala\r\ndos\rtres\n");
    EXPECT_TRUE(p.corrector->revisa(texto, &p.ventana));
    EXPECT_EQ(texto, QStringLiteral("Uno escuela\r\ndos\rtres\n"));
    EXPECT_FALSE(p.banner->isVisible());
}

} // namespace
