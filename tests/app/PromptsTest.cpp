#include "app/Prompts.h"
#include "app/QtPrompts.h"
#include "db/ErrorBD.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using R = Prompts::Respuesta;

// Guards against a question whose answer maps to the wrong result, and against boxes with the wrong title,
// icon, buttons or default button.
TEST(PromptsTest, PreguntaYDestinoReporteSegunLaRespuesta)
{
    struct Caso {
        R respuesta;
        const char *pregunta;
        const char *destino;
    };
    const Caso casos[] = {
        {R::Si, "SI", "Impresora"},
        {R::No, "NO", "Pantalla"},
        {R::Cancelar, "NO", "Cancelar"}, // Esc or the close box
        {R::Aceptar, "NO", "Cancelar"},
    };
    const QString texto = QStringLiteral("Juan\r\r ¿Realmente desea salir?");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(int(caso.respuesta));
        ScriptedPrompts p;
        p.responde(caso.respuesta);
        EXPECT_EQ(Pregunta(p, texto), QLatin1String(caso.pregunta));
        const auto &pregunta = p.ultimo();
        EXPECT_EQ(pregunta.texto, texto);
        EXPECT_EQ(pregunta.titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(pregunta.icono, Prompts::Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Prompts::Botones::SiNo);
        EXPECT_EQ(pregunta.porOmision, R::Si);

        p.responde(caso.respuesta);
        EXPECT_EQ(DestinoReporte(p, QStringLiteral("Juan\r\r")), QLatin1String(caso.destino));
        const auto &destino = p.ultimo();
        EXPECT_EQ(destino.texto,
            QStringLiteral("Juan\r\rElige SI para enviar el reporte a la impresora, elige NO para verlo"
                           " previamente en pantalla o eliga Cancelar para continuar sin hacer nada."));
        EXPECT_EQ(destino.titulo, QStringLiteral("Ombrix"));
        EXPECT_EQ(destino.icono, Prompts::Icono::Informativo);
        EXPECT_EQ(destino.botones, Prompts::Botones::SiNoCancelar);
        EXPECT_EQ(destino.porOmision, R::Si);
        EXPECT_TRUE(p.sinRespuestasPendientes());
    }
}

// Guards against messages that add a prefix of their own or carry the wrong icon.
TEST(PromptsTest, MensajesMuestranElTextoTalCual)
{
    ScriptedPrompts p;
    MensajeError(p, QStringLiteral("No es posible guardar el registro.\r\rFalta la clave."));
    MensajeInformativo(p, QStringLiteral("Registro añadido"));
    ASSERT_EQ(p.mostrados().size(), 2u);
    EXPECT_EQ(p.mostrados()[0].texto, QStringLiteral("No es posible guardar el registro.\r\rFalta la clave."));
    EXPECT_EQ(p.mostrados()[0].icono, Prompts::Icono::Critico);
    EXPECT_EQ(p.mostrados()[1].texto, QStringLiteral("Registro añadido"));
    EXPECT_EQ(p.mostrados()[1].icono, Prompts::Icono::Informativo);
    for (const auto &m : p.mostrados()) {
        EXPECT_EQ(m.titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(m.tipo, ScriptedPrompts::Mostrado::Tipo::Mensaje);
    }
}

// What the user does with the real message box once it shows.
enum class Accion { Si, No, Escape, Cerrar };

struct Visto {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    QMessageBox::StandardButton porOmision = QMessageBox::NoButton;
};

// Waits for the message box among the top-level windows, notes what it shows, then answers it as the user
// would. Runs inside the box's own event loop.
class Usuario : public QObject {
public:
    Usuario(Accion accion, Visto &visto)
        : m_accion(accion)
        , m_visto(visto)
    {
        connect(&m_reloj, &QTimer::timeout, this, &Usuario::busca);
        m_reloj.start(5);
    }

private:
    void busca()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            if (!caja || !caja->isVisible())
                continue;
            m_reloj.stop();
            m_visto = {caja->windowTitle(), caja->text(), caja->icon(), caja->standardButtons(),
                caja->standardButton(caja->defaultButton())};
            switch (m_accion) {
            case Accion::Si:
                QTest::mouseClick(caja->button(QMessageBox::Yes), Qt::LeftButton);
                break;
            case Accion::No:
                QTest::mouseClick(caja->button(QMessageBox::No), Qt::LeftButton);
                break;
            case Accion::Escape:
                QTest::keyClick(caja, Qt::Key_Escape);
                break;
            case Accion::Cerrar:
                caja->close();
                break;
            }
            return;
        }
    }

    Accion m_accion;
    Visto &m_visto;
    QTimer m_reloj;
};

// Guards against the real boxes mapping the user's answer wrongly (Esc and the close box above all), and
// against their title, text, icon and buttons differing from what the program asked for.
TEST(QtPromptsTest, RespuestasDelUsuarioEnLaCajaReal)
{
    struct Caso {
        const char *caso;
        bool destino; // DestinoReporte, else Pregunta
        Accion accion;
        const char *resultado;
    };
    const Caso casos[] = {
        {"destino: No es pantalla", true, Accion::No, "Pantalla"},
        {"destino: Sí es impresora", true, Accion::Si, "Impresora"},
        {"destino: Esc es cancelar", true, Accion::Escape, "Cancelar"},
        {"destino: cerrar es cancelar", true, Accion::Cerrar, "Cancelar"},
        {"pregunta: Sí", false, Accion::Si, "SI"},
        {"pregunta: No", false, Accion::No, "NO"},
        {"pregunta: Esc es no", false, Accion::Escape, "NO"},
        {"pregunta: cerrar es no", false, Accion::Cerrar, "NO"},
    };
    QtPrompts prompts;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        Visto visto;
        Usuario usuario(caso.accion, visto);
        const QString resultado = caso.destino ? DestinoReporte(prompts, QStringLiteral("Juan\r\r"))
                                               : Pregunta(prompts, QStringLiteral("Juan\r\r ¿Realmente desea salir?"));
        EXPECT_EQ(resultado, QLatin1String(caso.resultado));
        EXPECT_EQ(visto.porOmision, QMessageBox::Yes);
        if (caso.destino) {
            EXPECT_EQ(visto.titulo, QStringLiteral("Ombrix"));
            EXPECT_EQ(visto.icono, QMessageBox::Information);
            EXPECT_EQ(visto.botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_TRUE(visto.texto.startsWith(QStringLiteral("Juan\n\nElige SI para enviar el reporte")))
                << visto.texto.toStdString();
        } else {
            EXPECT_EQ(visto.titulo, QStringLiteral("VELTA"));
            EXPECT_EQ(visto.icono, QMessageBox::Question);
            EXPECT_EQ(visto.botones, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(visto.texto, QStringLiteral("Juan\n\n ¿Realmente desea salir?"));
        }
    }
}

// Guards against a store whose commit went unanswered being reported as not stored (the clerk would capture it
// twice): its message says the outcome is unknown; every other failure keeps the screen's text.
TEST(PromptsTest, FallaAlAlmacenarConResultadoIncierto)
{
    const QString falla = Mensajes::NoSeAlmacenoReporte;
    const ErrorBD comun = ErrorBD::delMotor(QStringLiteral("23505"), QStringLiteral("llave duplicada"));
    EXPECT_EQ(TextoDeFallaAlAlmacenar(falla, comun), falla + QStringLiteral("\r\r23505 llave duplicada"));
    const ErrorBD perdida(NumeroError::ConexionPerdida, QStringLiteral("Se perdió la conexión"));
    EXPECT_TRUE(TextoDeFallaAlAlmacenar(falla, perdida).startsWith(falla));
    const ErrorBD incierto(NumeroError::ResultadoIncierto, QStringLiteral("no se sabe"));
    const QString texto = TextoDeFallaAlAlmacenar(falla, incierto);
    EXPECT_FALSE(texto.contains(falla));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se sabe si la operación de almacenar se realizó")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("último folio almacenado")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("50008 no se sabe")));
    // A status conflict wrote nothing: the clerk is told to look at the matter again, with no error number.
    EXPECT_EQ(
        TextoDeFallaAlAlmacenar(falla, ErrorBD::asuntoModificado(QStringLiteral("turno"))), Mensajes::AsuntoModificado);
}

} // namespace
