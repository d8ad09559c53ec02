#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// One step of a user's typing: characters, or one key.
struct Paso {
    const char *escrito = nullptr;
    Qt::Key tecla = Qt::Key_unknown;
};

// Hosts controls in a small dialog over a fresh database (minimal rows loaded) with scripted prompts; the
// dialog is shown active so that focus and keys behave as for a user. A box after the controls
// (TxtSiguiente) is where Tab leads.
class PruebaDeControles : public PorMotorConDatos {
protected:
    void SetUp() override;
    void TearDown() override;
    // Each suite adds its rows and hosts its controls here, once the session exists.
    virtual void alojaControles() { }
    void ejecuta(const QStringList &sentencias);

    Sesion &sesion() { return *m_sesion; }
    Conexion &bd() { return m_sesion->conexion(); }
    // Where a test breaks a table on purpose: on PostgreSQL as the database's owner (the session's role may not).
    Conexion &bdDelDuenio() { return GetParam() == Motor::Sqlite ? bd() : duenio(); }
    ScriptedPrompts &prompts() { return *m_prompts; }
    QDialog &dialogo() { return *m_dialogo; }

    template <typename T> T *aloja(const QString &nombre)
    {
        auto *control = new T(*m_sesion, m_dialogo.get());
        control->setObjectName(nombre);
        m_layout->addWidget(control);
        return control;
    }
    template <typename T> T *hijo(const char *nombre)
    {
        T *w = m_dialogo->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    // Adds TxtSiguiente after the controls, shows the dialog and makes it the active window.
    void muestra();
    QLineEdit *siguiente() { return m_siguiente; }
    // Puts the focus on the widget (or its focus proxy) and waits until it has it.
    bool enfoca(QWidget *w);
    // Keys to the widget that has the focus, as the keyboard would send them.
    static void escribe(const QString &texto);
    static void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    static void teclea(const std::vector<Paso> &pasos);
    // Waits (without sleeping blindly) until the condition holds.
    static bool espera(const std::function<bool()> &condicion);
    static QWidget *foco() { return QApplication::focusWidget(); }

private:
    std::unique_ptr<Sesion> m_sesion;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<QDialog> m_dialogo;
    QVBoxLayout *m_layout = nullptr;
    QLineEdit *m_siguiente = nullptr;
};
