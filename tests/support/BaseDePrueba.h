#pragma once

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/procedures/Captura.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh, empty database for one test: a SQLite file in a temporary folder, or a new database on the
// PostgreSQL server that VELTA_TEST_PG names (postgresql://user@host:port), dropped afterwards.
class BaseDePrueba {
public:
    explicit BaseDePrueba(Motor motor);
    ~BaseDePrueba();

    // False when the backend is PostgreSQL and VELTA_TEST_PG is not set (the test then skips).
    static bool disponible(Motor motor);
    const ConfiguracionBD &configuracion() const { return m_config; }
    // A new connection to the test database.
    std::unique_ptr<Conexion> conecta() const;
    // A new connection with the schema applied.
    std::unique_ptr<Conexion> conectaConEsquema() const;

private:
    Motor m_motor;
    QTemporaryDir m_carpeta;
    ConfiguracionBD m_config;
};

// Parameter for tests that run on both backends.
class PorMotor : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override;
    void TearDown() override;
    Conexion &c() { return *m_conexion; }
    BaseDePrueba &base() { return *m_base; }

    std::unique_ptr<BaseDePrueba> m_base;
    std::unique_ptr<Conexion> m_conexion;
};

// The same, with the minimal rows of cargaDatosMinimos already loaded. A suite adds its own rows in its SetUp
// after calling this one, and returns early when listo() is false.
class PorMotorConDatos : public PorMotor {
protected:
    void SetUp() override;
    bool listo() const { return !IsSkipped() && !HasFatalFailure(); }
};

// Failed comparisons show texts as text.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

inline void PrintTo(Motor motor, std::ostream *os)
{
    *os << (motor == Motor::Sqlite ? "Sqlite" : "Postgres");
}

std::string nombreMotor(const ::testing::TestParamInfo<Motor> &info);

#define VELTA_EN_AMBOS_MOTORES(Suite)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(Motor::Sqlite, Motor::Postgres), nombreMotor)

// The few rows most tests need: the catalog rows the program relies on, area "001" (head office "000",
// internal area "001"), area "002", role "rol01" and user "prueba" of area "001".
void cargaDatosMinimos(Conexion &c);

// A matter of area "001" (or the one given) that the minimal rows accept, every text filled in.
DetalleDelAsuntoNuevo asuntoDePrueba(
    const QString &area = QStringLiteral("001"), const QString &anio = QStringLiteral("2026"));
