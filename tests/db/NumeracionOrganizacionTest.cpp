#include "db/procedures/Catalogos.h"
#include "db/procedures/Organizacion.h"
#include "support/BaseDePrueba.h"
#include "support/PantallaDePrueba.h"

#include <QSet>
#include <atomic>

namespace {

// The internal areas and the frequent subscribers as the catalog screens write them.
const TablaCatalogo AreasInternas{QStringLiteral("AreasInternas"),
    {QStringLiteral("CveArea"), QStringLiteral("CveAreaInt")},
    {QStringLiteral("Nombre"), QStringLiteral("NomResponsable")}, QStringLiteral("Areas")};
const TablaCatalogo Suscriptores{QStringLiteral("SuscriptorFrecuente"),
    {QStringLiteral("CveArea"), QStringLiteral("CveSuscriptorF")}, {QStringLiteral("Nombre"), QStringLiteral("Cargo")},
    QStringLiteral("Areas")};

class NumeracionOrganizacion : public PorMotorConDatos {
protected:
    QStringList claves(const TablaCatalogo &t, const QString &area)
    {
        QStringList r;
        QSqlQuery q = c().consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE CveArea = ? ORDER BY %1").arg(t.columnasClave.last(), t.tabla),
            {area});
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
};

// Guards against two workstations storing under one key, a proposal stored under another key than the one
// proposed, a key skipped, and one area's numbering seeing another's: eight workstations add internal areas and
// subscribers to two areas at once, each storing the key it was proposed and, when another workstation took it
// first, asking for a proposal again (as a user does after "Clave existente...").
TEST_P(NumeracionOrganizacion, OchoEstacionesAlMismoTiempo)
{
    if (!listo())
        return;
    constexpr int Estaciones = 8;
    constexpr int PorEstacion = 5;
    std::atomic<int> fallas = 0;
    EnEstaciones(base(), Estaciones, [&](Conexion &conexion, int e) {
        for (int i = 0; i < PorEstacion; ++i)
            for (const TablaCatalogo *t : {&AreasInternas, &Suscriptores}) {
                const QString area = e % 2 ? QStringLiteral("001") : QStringLiteral("002");
                const QString nombre = QStringLiteral("E%1-%2").arg(e).arg(i);
                for (int intento = 0;; ++intento) {
                    const QString propuesta = ClaveSiguiente(conexion, *t, 3, area);
                    const ResultadoAlta r = InsertaEnCatalogo(conexion, *t, {area, propuesta}, {nombre, QString()});
                    if (r == ResultadoAlta::Insertado) {
                        // Stored under the key proposed, and only there.
                        if (conexion
                                .valor(QStringLiteral("SELECT %1 FROM %2 WHERE CveArea = ? AND Nombre = ?")
                                           .arg(t->columnasClave.last(), t->tabla),
                                    {area, nombre})
                                .toString()
                            != propuesta)
                            ++fallas;
                        break;
                    }
                    if (r != ResultadoAlta::ClaveExistente || intento > 100) {
                        ++fallas;
                        break;
                    }
                }
            }
    });
    EXPECT_EQ(fallas, 0);
    // Area 001 had "000" and "001", area 002 "000": each new key follows the last, none repeated or skipped.
    auto seguidas = [](int desde, int cuantas) {
        QStringList r;
        for (int n = desde; n < desde + cuantas; ++n)
            r << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        return r;
    };
    const int porArea = Estaciones / 2 * PorEstacion;
    EXPECT_EQ(claves(AreasInternas, "001"), QStringList({"000", "001"}) + seguidas(2, porArea));
    EXPECT_EQ(claves(AreasInternas, "002"), QStringList{"000"} + seguidas(1, porArea));
    EXPECT_EQ(claves(Suscriptores, "001"), seguidas(1, porArea));
    EXPECT_EQ(claves(Suscriptores, "002"), seguidas(1, porArea));
}

// Guards against the count running past three digits or over a stored key: after "999" comes "000", which a
// stored head office refuses and an area without one takes.
TEST_P(NumeracionOrganizacion, DespuesDe999)
{
    if (!listo())
        return;
    c().ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '999', 'ÚLTIMA', '')");
    EXPECT_EQ(ClaveSiguiente(c(), AreasInternas, 3, QStringLiteral("001")), "000");
    EXPECT_EQ(InsertaEnCatalogo(c(), AreasInternas, {QStringLiteral("001"), QStringLiteral("000")},
                  {QStringLiteral("OTRA"), QString()}),
        ResultadoAlta::ClaveExistente);
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM AreasInternas WHERE CveArea = '001'").toInt(), 3);

    c().ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('002', '999', 'Z')");
    EXPECT_EQ(ClaveSiguiente(c(), Suscriptores, 3, QStringLiteral("002")), "000");
    EXPECT_EQ(InsertaEnCatalogo(c(), Suscriptores, {QStringLiteral("002"), QStringLiteral("000")},
                  {QStringLiteral("NUEVO"), QString()}),
        ResultadoAlta::Insertado);
    EXPECT_EQ(ClaveSiguiente(c(), Suscriptores, 3, QStringLiteral("002")), "000");
    EXPECT_EQ(ClaveSiguiente(c(), Suscriptores, 3, QStringLiteral("003")), "001");

    // An area gone meanwhile takes nothing.
    EXPECT_EQ(InsertaEnCatalogo(c(), Suscriptores, {QStringLiteral("009"), QStringLiteral("001")},
                  {QStringLiteral("NADIE"), QString()}),
        ResultadoAlta::PadreInexistente);
}

// Guards against a head office written twice, written for an area that has only other internal areas never,
// or written for an area that is gone.
TEST_P(NumeracionOrganizacion, AreaInterna000)
{
    if (!listo())
        return;
    c().ejecuta("INSERT INTO Areas (CveArea, Nombre) VALUES ('003', 'SIN INTERNAS')");
    c().ejecuta("INSERT INTO Areas (CveArea, Nombre) VALUES ('004', 'SOLO 001')");
    c().ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('004', '001', 'OFICINA', '')");
    const struct {
        const char *area;
        ResultadoArea000 esperado;
    } casos[]
        = {{"003", ResultadoArea000::Creada}, {"003", ResultadoArea000::YaCreada}, {"004", ResultadoArea000::Creada},
            {"001", ResultadoArea000::YaCreada}, {"009", ResultadoArea000::AreaInexistente}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.area);
        EXPECT_EQ(CreaAreaInterna000(c(), QString::fromLatin1(caso.area)), caso.esperado);
    }
    const auto jefatura = c().primerRegistro("SELECT Nombre, NomResponsable FROM AreasInternas"
                                             " WHERE CveArea = '004' AND CveAreaInt = '000'");
    ASSERT_TRUE(jefatura);
    EXPECT_EQ(jefatura->value(0).toString(), "Jefatura");
    EXPECT_EQ(jefatura->value(1).toString(), "");
    EXPECT_EQ(c().valor("SELECT COUNT(*) FROM AreasInternas WHERE CveAreaInt = '000'").toInt(), 4);
}

VELTA_EN_AMBOS_MOTORES(NumeracionOrganizacion);

} // namespace
