/*
 * Drives a catalog screen through its named controls, and separately runs work on several database
 * connections at once. A screen has to be given to muestra before the lookups and clicks, which go
 * through forma.
 */
#include "support/PantallaDePrueba.h"

#include "db/Conexion.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

void PantallaDePrueba::muestra(std::unique_ptr<PantallaCatalogo> pantalla)
{
    // Takes ownership, and destroys the screen shown before, if there was one.
    forma = std::move(pantalla);
    forma->show();
    QApplication::setActiveWindow(forma.get());
}

QLineEdit *PantallaDePrueba::caja(const QString &nombre) const
{
    return forma->findChild<QLineEdit *>(nombre);
}

QToolButton *PantallaDePrueba::boton(const QString &nombre) const
{
    return forma->findChild<QToolButton *>(nombre);
}

void PantallaDePrueba::clic(const QString &nombre)
{
    QToolButton *b = boton(nombre);
    ASSERT_TRUE(b && b->isEnabled() && b->isVisible()) << nombre.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

void PantallaDePrueba::busca(ScriptedPrompts &prompts, const QString &respuesta)
{
    // Queued before the click, which opens the input box that takes it.
    prompts.escribe(respuesta);
    clic(QStringLiteral("CmdBuscar"));
}

void EnEstaciones(const BaseDePrueba &base, int estaciones, const std::function<void(Conexion &, int)> &trabajo)
{
    std::vector<std::thread> hilos;
    // One slot for each thread, sized before the first starts, so each writes its own without a
    // lock.
    std::vector<std::string> fallas(estaciones);
    for (int e = 0; e < estaciones; ++e)
        hilos.emplace_back([&, e] {
            try {
                auto conexion = base.conecta();
                trabajo(*conexion, e);
            } catch (const ErrorBD &error) {
                // An exception leaving the thread's function would end the whole process, so its
                // text is kept for later.
                fallas[e] = error.what();
            }
        });
    for (auto &h : hilos)
        h.join();
    // Reported from this thread: gtest's failures are not meant to be raised from several at once.
    for (const std::string &f : fallas)
        EXPECT_TRUE(f.empty()) << f;
}
