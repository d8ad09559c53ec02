#include "db/procedures/LugaresRecepcion.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"
#include "support/PantallaDePrueba.h"

#include <functional>
#include <set>
#include <vector>

namespace {

// Guards against a search answer naming another place than the one meant: one to three digits are padded,
// anything else names none.
TEST(ClaveDeLugarDeRecepcion, SoloDeUnoATresDigitos)
{
    const std::vector<std::pair<const char *, const char *>> casos
        = {{"1", "001"}, {"01", "001"}, {"001", "001"}, {"999", "999"}, {"0001", nullptr}, {"x", nullptr},
            {" 1", nullptr}, {"1 ", nullptr}, {"", nullptr}, {"-1", nullptr}};
    for (const auto &[respuesta, clave] : casos) {
        const std::optional<QString> c = ClaveDeLugarDeRecepcion(respuesta);
        EXPECT_EQ(c.has_value(), clave != nullptr) << respuesta;
        if (c && clave) {
            EXPECT_EQ(*c, QString(clave)) << respuesta;
        }
    }
}

class LugaresRecepcionTest : public PorMotorConDatos { };

// Guards against two workstations numbering the same place, or one of them failing, when they insert at once.
TEST_P(LugaresRecepcionTest, OchoEstacionesNumeranSinRepetir)
{
    if (!listo())
        return;
    constexpr int Estaciones = 8;
    constexpr int Cada = 50;
    std::vector<std::vector<QString>> claves(Estaciones);
    EnEstaciones(base(), Estaciones, [&](Conexion &conexion, int e) {
        for (int i = 0; i < Cada; ++i)
            claves[e].push_back(
                TKMIInsertarUnRegEnLugarDeRecepcion(conexion, QString("ESTACIÓN %1 NÚM. %2").arg(e).arg(i)));
    });
    std::set<QString> distintas;
    for (const auto &deUna : claves)
        distintas.insert(deUna.begin(), deUna.end());
    EXPECT_EQ(distintas.size(), size_t(Estaciones * Cada));
    EXPECT_EQ(*distintas.begin(), "001");
    EXPECT_EQ(*distintas.rbegin(), "400");
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM LugaresRecepcion").toInt(), Estaciones * Cada);
}

// Guards against keys wrapping or growing past three digits, calls that change nothing counted as done, a
// description over 30 characters stored cut or whole, and a longer one stored before lost or cut.
TEST_P(LugaresRecepcionTest, LimitesYFilasInexistentes)
{
    if (!listo())
        return;
    c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('005', 'VENTANILLA')");
    EXPECT_EQ(TKMIInsertarUnRegEnLugarDeRecepcion(c(), ""), "006");
    EXPECT_EQ(TKMSObtenerUnRegDeLugarDeRecepcion(c(), "006")->value("Descripcion").toString(), "");
    EXPECT_FALSE(TKMSObtenerUnRegDeLugarDeRecepcion(c(), "6").has_value());

    EXPECT_EQ(TKMUActualizarUnRegEnLugarDeRecepcion(c(), "005", "O'Higgins"), ResultadoCambio::Actualizado);
    EXPECT_EQ(
        c().valor("SELECT Descripcion FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '005'").toString(), "O'Higgins");
    EXPECT_EQ(TKMUActualizarUnRegEnLugarDeRecepcion(c(), "007", "NADA"), ResultadoCambio::Inexistente);
    EXPECT_EQ(TKMDEliminarUnRegDeLugarDeRecepcion(c(), "007", {}).resultado, ResultadoBaja::Inexistente);
    for (const auto &escribe :
        std::vector<std::function<void()>>{[&] { TKMIInsertarUnRegEnLugarDeRecepcion(c(), QString(31, 'x')); },
            [&] { TKMUActualizarUnRegEnLugarDeRecepcion(c(), "005", QString(31, 'x')); }}) {
        try {
            escribe();
            ADD_FAILURE() << "31 characters stored";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
            EXPECT_EQ(e.texto(), "El texto de Descripcion tiene 31 caracteres y solo caben 30.");
        }
    }
    EXPECT_EQ(
        c().valor("SELECT Descripcion FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '005'").toString(), "O'Higgins");
    EXPECT_EQ(TKMIInsertarUnRegEnLugarDeRecepcion(c(), QString(30, 'x')), "007");
    EXPECT_EQ(TKMSObtenerUnRegDeLugarDeRecepcion(c(), "007")->value("Descripcion").toString(), QString(30, 'x'));
    // A place stored before with a longer description is read whole.
    c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('008', ?)",
        {QString(50, QChar(0x00D1))});
    EXPECT_EQ(
        TKMSObtenerUnRegDeLugarDeRecepcion(c(), "008")->value("Descripcion").toString(), QString(50, QChar(0x00D1)));
    c().ejecuta("DELETE FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '008'");

    c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('999', 'ÚLTIMO')");
    try {
        TKMIInsertarUnRegEnLugarDeRecepcion(c(), "DE MÁS");
        ADD_FAILURE() << "past 999";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
    }
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM LugaresRecepcion").toInt(), 4);

    // A place that a matter cites is not deleted, by the guard or by the foreign key.
    c().ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, IdLugarDeRecepcion) VALUES ('00001', '2026', "
                "'001', '005')");
    const Guardia g{"SELECT 1 FROM DetalleDelAsunto WHERE IdLugarDeRecepcion = ?", "EN USO"};
    EXPECT_EQ(TKMDEliminarUnRegDeLugarDeRecepcion(c(), "005", {g}).resultado, ResultadoBaja::Rechazado);
    EXPECT_EQ(TKMDEliminarUnRegDeLugarDeRecepcion(c(), "006", {g}).resultado, ResultadoBaja::Eliminado);
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM LugaresRecepcion").toInt(), 3);
}

VELTA_EN_AMBOS_MOTORES(LugaresRecepcionTest);

} // namespace
