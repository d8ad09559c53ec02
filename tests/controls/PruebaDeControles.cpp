/*
 * Drives controls hosted in a dialog with synthetic focus and key events. SetUp builds the
 * session, the dialog and its layout before calling alojaControles, because hosting a control
 * needs all three. A test then calls muestra and enfoca before it types: escribe and tecla send to
 * whatever widget holds the application focus, not to a named one.
 */
#include "controls/PruebaDeControles.h"

#include "shell/PantallasDelPrograma.h"
#include "support/Esperas.h"

void PruebaDeControles::SetUp()
{
    PorMotorConDatos::SetUp();
    if (!listo())
        return;
    auto prompts = std::make_unique<ScriptedPrompts>();
    // Taken before the move below empties the unique_ptr; the session owns the object from then
    // on.
    m_prompts = prompts.get();
    m_sesion = std::make_unique<Sesion>(std::move(m_conexion), std::move(prompts));
    m_sesion->instalaPantallas(std::make_unique<PantallasDelPrograma>(*m_sesion));
    m_dialogo = std::make_unique<QDialog>();
    m_layout = new QVBoxLayout(m_dialogo.get());
    alojaControles();
}

void PruebaDeControles::ejecuta(const QStringList &sentencias)
{
    for (const QString &s : sentencias)
        bd().ejecuta(s);
}

void PruebaDeControles::TearDown()
{
    // Controls were built with a reference to the session, so they go first. The layout and
    // TxtSiguiente are the dialog's children and die with it.
    m_dialogo.reset();
    m_sesion.reset();
    PorMotor::TearDown();
}

void PruebaDeControles::muestra()
{
    // Created on the first call only, so it follows the controls hosted until then.
    if (!m_siguiente) {
        m_siguiente = new QLineEdit(m_dialogo.get());
        m_siguiente->setObjectName(QStringLiteral("TxtSiguiente"));
        m_layout->addWidget(m_siguiente);
    }
    m_dialogo->show();
    m_dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialogo.get(), EsperaHolgadaMs));
}

bool PruebaDeControles::enfoca(QWidget *w)
{
    // The offscreen platform leaves a closed drop-down list as the active window.
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w->window(), EsperaHolgadaMs))
            return false;
    }
    w->setFocus(Qt::OtherFocusReason);
    QWidget *destino = w;
    // Qt gives the focus to the end of the proxy chain, so that widget is the one to wait for.
    while (destino->focusProxy())
        destino = destino->focusProxy();
    if (!espera([destino] { return QApplication::focusWidget() == destino; })) {
        ADD_FAILURE() << "the focus is on " << (foco() ? foco()->metaObject()->className() : "nothing") << " "
                      << (foco() ? foco()->objectName().toStdString() : "") << ", active window "
                      << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                       : "none");
        return false;
    }
    QCoreApplication::processEvents(); // what the focus-in deferred (the selection of the text)
    return true;
}

void PruebaDeControles::escribe(const QString &texto)
{
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

void PruebaDeControles::tecla(Qt::Key t, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(QApplication::focusWidget(), t, modificadores);
}

bool PruebaDeControles::espera(const std::function<bool()> &condicion)
{
    return QTest::qWaitFor(condicion, EsperaHolgadaMs);
}

void PruebaDeControles::teclea(const std::vector<Paso> &pasos)
{
    for (const Paso &paso : pasos) {
        // A null escrito selects the key instead.
        if (paso.escrito)
            escribe(QString::fromUtf8(paso.escrito));
        else
            tecla(paso.tecla);
    }
}
