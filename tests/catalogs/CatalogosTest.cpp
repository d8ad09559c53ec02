#include "db/procedures/Catalogos.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Guards against a key stored or looked up in another form than the catalogs give: zeros, blanks on either
// side, the last or first places kept, nothing trimmed.
TEST(FormaDeClave, ComoLaDaCadaCatalogo)
{
    struct Caso {
        FormaClave forma;
        int ancho;
        const char *texto, *esperada;
    } casos[] = {
        {FormaClave::Ceros, 3, "5", "005"},
        {FormaClave::Ceros, 3, "12", "012"},
        {FormaClave::Ceros, 3, "1234", "234"},
        {FormaClave::Ceros, 2, "7", "07"},
        {FormaClave::Ceros, 5, "42", "00042"},
        {FormaClave::Ceros, 3, " 5", "0 5"}, // the search answer is not trimmed
        {FormaClave::SinCambio, 1, "c", "c"},
        {FormaClave::SinCambio, 4, "20 ", "20 "},
        {FormaClave::BlancosIzquierda, 2, "Q", " Q"},
        {FormaClave::BlancosIzquierda, 2, "KX", "KX"},
        {FormaClave::BlancosIzquierda, 2, "aaKX", "KX"},
        {FormaClave::BlancosDerecha, 2, "A", "A "},
        {FormaClave::BlancosDerecha, 2, "ABC", "AB"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormaDeClave(c.forma, c.ancho, c.texto), QString(c.esperada)) << c.texto;
}

const TablaCatalogo Cargos{"Cargos", {"CveCargo"}, {"Descripcion"}};
const QString Rechazo = "Imposible eliminar Cargo por existir registros almacenados con esta clave en otras tablas";
const QList<Guardia> Guardias{{"SELECT 1 FROM Funcionarios WHERE CveCargo = ?", Rechazo},
    {"SELECT 1 FROM DetalleDelAsunto WHERE CveCargo = ?", Rechazo}};

class CatalogosTest : public PorMotorConDatos {
protected:
    int cuenta(const QString &cve)
    {
        return c().valor("SELECT COUNT(*) FROM Cargos WHERE CveCargo = ?", {cve}).toInt();
    }
    void asuntoCon(Conexion &conexion, const QString &cargo)
    {
        conexion.ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CveCargo) VALUES ('00001', '2026', "
                         "'001', ?)",
            {cargo});
    }
};

// Guards against the dialect mistaking one integrity rule for another, or any other failure for one of them.
TEST_P(CatalogosTest, DialectoDistingueLasViolaciones)
{
    if (!listo())
        return;
    auto violacion = [&](const QString &sql) {
        try {
            c().ejecuta(sql);
        } catch (const ErrorBD &e) {
            return c().dialecto().violacion(e);
        }
        ADD_FAILURE() << sql.toStdString();
        return Violacion::Ninguna;
    };
    EXPECT_EQ(
        violacion("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'OTRO')"), Violacion::ClaveDuplicada);
    EXPECT_EQ(violacion("DELETE FROM Cargos WHERE CveCargo = '001'"), Violacion::ClaveForanea);
    EXPECT_EQ(violacion("INSERT INTO Funcionarios (CveFuncionario, CveCargo) VALUES ('009', '999')"),
        Violacion::ClaveForanea);
    EXPECT_EQ(violacion("SELECT * FROM TablaQueNoExiste"), Violacion::Ninguna);
}

// Guards against two workstations both storing one new key, or one of them getting a raw error instead of
// "the key exists".
TEST_P(CatalogosTest, DosEstacionesConLaMismaClaveNueva)
{
    if (!listo())
        return;
    constexpr int Estaciones = 4;
    constexpr int Claves = 40;
    std::atomic<int> insertados{0}, existentes{0}, fallas{0};
    std::vector<std::thread> hilos;
    for (int e = 0; e < Estaciones; ++e)
        hilos.emplace_back([&, e] {
            try {
                auto conexion = base().conecta();
                for (int k = 0; k < Claves; ++k) {
                    const QString cve = QString::number(100 + k);
                    if (InsertaEnCatalogo(*conexion, Cargos, {cve}, {QString("ESTACIÓN %1").arg(e)})
                        == ResultadoAlta::Insertado)
                        ++insertados;
                    else
                        ++existentes;
                }
            } catch (const ErrorBD &error) {
                ++fallas;
                ADD_FAILURE() << error.what();
            }
        });
    for (auto &h : hilos)
        h.join();
    EXPECT_EQ(fallas.load(), 0);
    EXPECT_EQ(insertados.load(), Claves);
    EXPECT_EQ(existentes.load(), Claves * (Estaciones - 1));
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM Cargos WHERE CveCargo >= '100'").toInt(), Claves);
}

// Guards against a key deleted although a matter came to cite it after the screen's guards ran (another
// workstation, before or while the delete runs), and against the foreign key's refusal reaching the user raw.
TEST_P(CatalogosTest, AsuntoQueCitaLaClaveEntreGuardiaYBaja)
{
    if (!listo())
        return;
    c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('005', 'CINCO')");
    auto otra = base().conecta();
    EXPECT_FALSE(RevisaGuardias(c(), Guardias, {"005"}).has_value());
    // The guards plan for the key they are given only while they run: the connection's other statements keep
    // their plans.
    if (c().dialecto().esPostgres()) {
        EXPECT_EQ(c().valor("SHOW plan_cache_mode").toString(), QStringLiteral("auto"));
    }
    asuntoCon(*otra, "005");
    Baja b = EliminaDeCatalogo(c(), Cargos, Guardias, {"005"});
    EXPECT_EQ(b.resultado, ResultadoBaja::Rechazado);
    EXPECT_EQ(b.rechazo, Rechazo);
    EXPECT_EQ(cuenta("005"), 1);

    // A reference no guard asks about: the foreign key refuses, with the first guard's text.
    b = EliminaDeCatalogo(c(), Cargos, {Guardias.first()}, {"005"});
    EXPECT_EQ(b.resultado, ResultadoBaja::Rechazado);
    EXPECT_EQ(b.rechazo, Rechazo);
    EXPECT_EQ(cuenta("005"), 1);

    // The matter being written while the delete runs: the delete waits for it and then refuses.
    c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('006', 'SEIS')");
    otra->iniciaTransaccion();
    otra->ejecuta("UPDATE DetalleDelAsunto SET CveCargo = '006'");
    constexpr int Limite = 3000;
    std::atomic<bool> termino{false};
    Baja enHilo;
    VigiaDeEspera vigia(Limite, QStringLiteral("a delete while a matter is written"));
    std::thread hilo([&] {
        auto tercera = base().conecta();
        tercera->tiempoDeEspera(Limite);
        enHilo = EliminaDeCatalogo(*tercera, Cargos, Guardias, {"006"});
        termino = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(termino.load());
    otra->confirmaTransaccion();
    hilo.join();
    EXPECT_TRUE(dentroDelLimite(vigia.transcurrido(), Limite));
    EXPECT_EQ(enHilo.resultado, ResultadoBaja::Rechazado);
    EXPECT_EQ(cuenta("006"), 1);
}

// Guards against a correction or delete of a row another workstation deleted reporting success, or writing
// anything.
TEST_P(CatalogosTest, FilaBorradaPorOtraEstacion)
{
    if (!listo())
        return;
    c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('007', 'SIETE')");
    auto otra = base().conecta();
    otra->ejecuta("DELETE FROM Cargos WHERE CveCargo = '007'");
    EXPECT_EQ(CambiaEnCatalogo(c(), Cargos, {"007"}, {"OTRO"}), ResultadoCambio::Inexistente);
    EXPECT_EQ(EliminaDeCatalogo(c(), Cargos, Guardias, {"007"}).resultado, ResultadoBaja::Inexistente);
    EXPECT_EQ(cuenta("007"), 0);

    EXPECT_EQ(CambiaEnCatalogo(c(), Cargos, {"001"}, {"D'Artagnan"}), ResultadoCambio::Actualizado);
    EXPECT_EQ(c().valor("SELECT Descripcion FROM Cargos WHERE CveCargo = '001'").toString(), "D'Artagnan");
}

VELTA_EN_AMBOS_MOTORES(CatalogosTest);

} // namespace
