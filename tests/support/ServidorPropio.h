#pragma once

#include "db/ConfiguracionBD.h"

#include <QString>

// A PostgreSQL cluster of the test's own, in a temporary folder, started with the project's scripts: a test may
// stop it and start it again without disturbing the tests that run at the same time on VELTA_TEST_PG's cluster.
// The connection goes to its "postgres" database.
class ServidorPropio {
public:
    ServidorPropio();
    ~ServidorPropio();
    ServidorPropio(const ServidorPropio &) = delete;
    ServidorPropio &operator=(const ServidorPropio &) = delete;

    // True when the run has PostgreSQL (VELTA_TEST_PG is set); the tests skip otherwise.
    static bool disponible();
    // Empty when the cluster is up; otherwise what went wrong.
    const QString &falla() const { return m_falla; }
    const ConfiguracionBD &configuracion() const { return m_config; }
    // Stops the server at once, as a crash or a power cut would; true when it stopped.
    bool detiene();
    // Starts it again on the same port; true when it accepts connections.
    bool arranca();

private:
    bool script(const QString &nombre, const QStringList &argumentos, QString *salida = nullptr);

    QString m_carpeta;
    ConfiguracionBD m_config;
    QString m_falla;
};
