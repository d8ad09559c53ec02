#include "db/Privilegios.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

// The workstations' role on PostgreSQL: it reads and writes the program's rows, and the server refuses it anything
// more. (The rest of the suite runs the program's screens and procedures as that role.)

namespace {

class PrivilegiosTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        if (GetParam() == Motor::Sqlite)
            GTEST_SKIP() << "a SQLite file has no roles";
        PorMotorConDatos::SetUp();
    }
    // The SQLSTATE the statement fails with as the workstations' role; empty when it runs.
    QString rechazo(const QString &sentencia)
    {
        try {
            c().ejecuta(sentencia);
        } catch (const ErrorBD &e) {
            return e.codigo();
        }
        return {};
    }
};

// Guards against a clerk who reads velta.ini being able to alter or drop the office's tables: the server refuses
// the workstations' role every change of the schema, while the rows stay its to read and write.
TEST_P(PrivilegiosTest, LasEstacionesNoCambianElEsquema)
{
    if (IsSkipped())
        return;
    const char *insuficiente = "42501";
    for (const char *ddl : {"DROP TABLE Usuarios", "DROP TABLE DetalleDelAsunto CASCADE", "TRUNCATE Areas CASCADE",
             "ALTER TABLE Usuarios ADD COLUMN Otra integer", "CREATE TABLE Nueva (a integer)",
             "CREATE INDEX Otro ON Usuarios (Nombre)", "DROP FUNCTION sin_acentos(text)",
             "ALTER TABLE Usuarios OWNER TO velta_prueba_estacion"}) {
        SCOPED_TRACE(ddl);
        EXPECT_EQ(rechazo(QLatin1String(ddl)), QLatin1String(insuficiente));
    }
    EXPECT_EQ(rechazo(QStringLiteral("INSERT INTO Roles VALUES ('rol09', 'NUEVO')")), QString());
    EXPECT_EQ(rechazo(QStringLiteral("UPDATE Roles SET Descripcion = 'OTRO' WHERE ClaveRol = 'rol09'")), QString());
    EXPECT_EQ(rechazo(QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol09'")), QString());
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Usuarios")));
}

// Guards against a release whose new table the workstations cannot read until someone grants it by hand, and an
// upgrade run without naming the role that drops what it had: a table the owner adds later is granted as it is
// created, and the next grant finds the role by itself.
TEST_P(PrivilegiosTest, UnaTablaNuevaYaEsDeLasEstaciones)
{
    if (IsSkipped())
        return;
    duenio().ejecuta(QStringLiteral("CREATE TABLE Posterior (Id serial PRIMARY KEY, Texto varchar(10))"));
    EXPECT_EQ(rechazo(QStringLiteral("INSERT INTO Posterior (Texto) VALUES ('uno')")), QString());
    duenio().ejecuta(QStringLiteral("REVOKE ALL ON Posterior FROM %1").arg(BaseDePrueba::rolDeEstaciones()));
    EXPECT_EQ(rechazo(QStringLiteral("SELECT * FROM Posterior")), QStringLiteral("42501"));
    EXPECT_EQ(Privilegios::otorgaAEstaciones(duenio(), QString()), QStringList{BaseDePrueba::rolDeEstaciones()});
    EXPECT_EQ(c().valor(QStringLiteral("SELECT Texto FROM Posterior")).toString(), QStringLiteral("uno"));
}

// Guards against granting a role that every grant leaves unlimited, or a name the server does not know: refused,
// naming the role, with nothing granted.
TEST_P(PrivilegiosTest, RechazaElDuenioYUnRolInexistente)
{
    if (IsSkipped())
        return;
    const struct {
        QString rol;
        QString mensaje;
    } casos[] = {
        {QStringLiteral("velta_prueba_duenio"),
            QStringLiteral("el rol velta_prueba_duenio es el dueño de la base de datos")},
        {QStringLiteral("nadie_se_llama_asi"), QStringLiteral("el rol nadie_se_llama_asi no existe en el servidor")},
        {QStringLiteral("postgres"), QStringLiteral("el rol postgres es superusuario del servidor")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.rol.toStdString());
        try {
            Privilegios::otorgaAEstaciones(duenio(), caso.rol);
            ADD_FAILURE() << "granted";
        } catch (const ErrorBD &e) {
            EXPECT_TRUE(e.texto().startsWith(caso.mensaje)) << e.texto().toStdString();
        }
    }
}

VELTA_EN_AMBOS_MOTORES(PrivilegiosTest);

} // namespace
