#pragma once

#include "support/ServidorPropio.h"
#include "support/SesionDePrueba.h"

#include <gtest/gtest.h>
#include <memory>

// A screen fixture (one with a session `t` and a screen `forma`) whose session runs on a PostgreSQL server of
// the test's own, so that the test may restart the server under the open screen. Skipped without PostgreSQL.
template <typename Pantalla> class PantallaEnServidorPropio : public Pantalla {
protected:
    void SetUp() override
    {
        if (!ServidorPropio::disponible())
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        servidor = std::make_unique<ServidorPropio>();
        ASSERT_TRUE(servidor->falla().isEmpty()) << servidor->falla().toStdString();
        this->t = std::make_unique<SesionDePrueba>(servidor->configuracion());
    }
    void TearDown() override
    {
        this->forma.reset();
        this->t.reset();
        servidor.reset();
    }
    // Stops the server as a crash would and starts it again.
    void reinicia()
    {
        ASSERT_TRUE(servidor->detiene());
        ASSERT_TRUE(servidor->arranca());
    }

    std::unique_ptr<ServidorPropio> servidor;
};
