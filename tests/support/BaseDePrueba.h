#pragma once

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/procedures/Captura.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh, empty database for one test: a SQLite file in a temporary folder, or a new database on the
// PostgreSQL server that VELTA_TEST_PG names (postgresql://user@host:port), dropped afterwards. On PostgreSQL the
// database is set up as an office sets up its own: owned by a role that creates the schema, and used by the
// program through the workstations' role, which reads and writes rows and nothing more.
class BaseDePrueba {
public:
    explicit BaseDePrueba(Motor motor);
    ~BaseDePrueba();

    // False when the backend is PostgreSQL and VELTA_TEST_PG is not set (the test then skips).
    static bool disponible(Motor motor);
    // How the program reaches the database: on PostgreSQL, as the workstations' role.
    const ConfiguracionBD &configuracion() const { return m_config; }
    // How velta-admin init reaches it: on PostgreSQL, as the database's owner (the same as configuracion() on
    // SQLite).
    const ConfiguracionBD &configuracionDelDuenio() const { return m_configDuenio; }
    // The workstations' role on PostgreSQL.
    static QString rolDeEstaciones();
    // A new connection to the test database, as the program connects.
    std::unique_ptr<Conexion> conecta() const;
    // A new connection as the owner, for what only the owner may do: the schema, and the faults a test causes by
    // renaming or dropping a table.
    std::unique_ptr<Conexion> conectaComoDuenio() const;
    // A new connection to the test database as the server's superuser (PostgreSQL only): for what an office's
    // server administrator does, such as making roles or changing the server's defaults.
    std::unique_ptr<Conexion> conectaComoSuperusuario() const;
    // The schema applied as "velta-admin init" applies it (other roles kept from creating in it, the workstations'
    // role granted what the program needs), then a connection as the program connects.
    std::unique_ptr<Conexion> conectaConEsquema() const;
    // The schema as the "velta-admin init" of the program of `version` left it (the migrations up to that version,
    // run as the owner), then the owner's connection: where an upgrade test starts from a real earlier version.
    std::unique_ptr<Conexion> conectaComoDuenioEnLaVersion(int version) const;

private:
    Motor m_motor;
    QTemporaryDir m_carpeta;
    ConfiguracionBD m_config;
    ConfiguracionBD m_configDuenio;
};

// Parameter for tests that run on both backends.
class PorMotor : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override;
    void TearDown() override;
    Conexion &c() { return *m_conexion; }
    BaseDePrueba &base() { return *m_base; }
    // Where a test breaks a table on purpose: on PostgreSQL a connection as the database's owner (the program's
    // role may not), on SQLite the test's own.
    Conexion &duenio()
    {
        if (GetParam() == Motor::Sqlite)
            return c();
        if (!m_duenio)
            m_duenio = m_base->conectaComoDuenio();
        return *m_duenio;
    }

    std::unique_ptr<BaseDePrueba> m_base;
    std::unique_ptr<Conexion> m_conexion;
    std::unique_ptr<Conexion> m_duenio;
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
