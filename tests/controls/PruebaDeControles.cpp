#include "controls/PruebaDeControles.h"

void PruebaDeControles::SetUp()
{
    PorMotor::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    cargaDatosMinimos(c());
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    m_sesion = std::make_unique<Sesion>(std::move(m_conexion), std::move(prompts));
    m_dialogo = std::make_unique<QDialog>();
    m_layout = new QVBoxLayout(m_dialogo.get());
    m_siguiente = new QLineEdit(m_dialogo.get());
    m_siguiente->setObjectName(QStringLiteral("TxtSiguiente"));
    m_layout->addWidget(m_siguiente);
}

void PruebaDeControles::TearDown()
{
    m_dialogo.reset();
    m_sesion.reset();
    PorMotor::TearDown();
}

void PruebaDeControles::muestra()
{
    m_dialogo->show();
    m_dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialogo.get()));
}

bool PruebaDeControles::enfoca(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    QWidget *destino = w;
    while (destino->focusProxy())
        destino = destino->focusProxy();
    return espera([destino] { return QApplication::focusWidget() == destino; });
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
    return QTest::qWaitFor(condicion, 5000);
}
