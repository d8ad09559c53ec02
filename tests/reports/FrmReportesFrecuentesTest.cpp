#include "reports/FrmReportesFrecuentes.h"
#include "reports/PantallaDeReporte.h"

#include <QDateEdit>
#include <QRadioButton>

namespace {

class FrmReportesFrecuentesTest : public PantallaDeReporte {
protected:
    void SetUp() override
    {
        PantallaDeReporte::SetUp();
        if (IsSkipped())
            return;
        // A hyphen inside a name: the key must not be cut from the text after the first "-".
        c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                   "Alias, Activo) VALUES ('ana', '001', '000', '', 'ANA-MARÍA LÓPEZ', 'rol01',"
                                   " 'Ana', 'SI')"));
        c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                   "Alias, Activo) VALUES ('baja', '001', '000', '', 'DADO DE BAJA', 'rol01',"
                                   " 'Baja', 'NO')"));
        const auto asunto = [&](const char *folio, const char *usuario, const QDateTime &captura, const char *a,
                                const char *interesado, const char *suscriptor) {
            insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001"),
                {{QStringLiteral("UsuarioCaptura"), QString::fromLatin1(usuario)},
                    {QStringLiteral("FechaEnvioALaUAS"), captura}, {QStringLiteral("CveArea"), QString::fromLatin1(a)},
                    {QStringLiteral("CveAreaInt"), QStringLiteral("000")},
                    {QStringLiteral("NombreInteresado"), QString::fromUtf8(interesado)},
                    {QStringLiteral("CveMuniInteresado"), QStringLiteral("087")},
                    {QStringLiteral("NombreSuscriptor"), QString::fromUtf8(suscriptor)}});
        };
        asunto("00001", "ana", a(2026, 3, 15, 23, 59, 59), "002", "JUAN PÉREZ", "ANA O'BRIEN");
        asunto("00002", "ana", a(2026, 3, 16), "002", "JUAN PÉREZ JR", "ANA O'BRIEN");
        asunto("00003", "prueba", a(2026, 3, 15, 10), "001", "JUAN PÉREZ", "LUIS");
        asunto("00004", "ana", a(2026, 3, 15), "001", "MARÍA", "LUIS");
        m_forma = std::make_unique<FrmReportesFrecuentes>(s());
        m_forma->show();
    }

    QRadioButton *opcion(int i) { return m_forma->findChild<QRadioButton *>(QStringLiteral("OptReporte_%1").arg(i)); }
    CmbClaveDescrip *combo(const char *nombre) { return m_forma->findChild<CmbClaveDescrip *>(QLatin1String(nombre)); }

    std::unique_ptr<FrmReportesFrecuentes> m_forma;
};

// Guards against a day range that loses the last second of the day or takes the next midnight, a user key cut
// from a name with a hyphen, inactive users offered, and the list with nobody picked coming out empty instead of
// holding what every user of the area captured that day (and nothing of another area's).
TEST_P(FrmReportesFrecuentesTest, FoliosDelDiaConYSinUsuario)
{
    insertaAsunto(c(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("002"),
        {{QStringLiteral("UsuarioCaptura"), QStringLiteral("ana")},
            {QStringLiteral("FechaEnvioALaUAS"), a(2026, 3, 15)}});
    auto *usuarios = combo("CmbUsuario");
    EXPECT_EQ(usuarios->ListCount(), 2);
    eligeFecha(m_forma->findChild<QDateEdit *>(QStringLiteral("DTPDia")), QDate(2026, 3, 15));
    const struct {
        const char *usuario; // the beginning of the item picked; none: nobody picked
        QString clave; // the user key sent
        QStringList folios;
    } casos[] = {
        {nullptr, QString(),
            {QStringLiteral("00001/2026"), QStringLiteral("00003/2026"), QStringLiteral("00004/2026")}},
        {"ANA-MARÍA", QStringLiteral("ana"), {QStringLiteral("00001/2026"), QStringLiteral("00004/2026")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario ? caso.usuario : "nadie");
        if (caso.usuario)
            elige(usuarios, QString::fromUtf8(caso.usuario));
        imprime(m_forma.get());
        const Corrida r = ultima();
        EXPECT_EQ(r.reporte, QStringLiteral("TKMRFoliosPorDia"));
        EXPECT_EQ(r.parametros,
            QVariantList({QStringLiteral("DIRECCIÓN GENERAL"), a(2026, 3, 15), a(2026, 3, 16), caso.clave,
                QStringLiteral("001")}));
        EXPECT_EQ(r.folios, caso.folios);
    }
}

// Guards against the hidden options being offered, or missing from the screen, and against lists read again
// (losing the choice) each time their option is chosen.
TEST_P(FrmReportesFrecuentesTest, OpcionesYSusListas)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(opcion(i)->isVisible(), i < 2) << i;
    EXPECT_TRUE(opcion(0)->isChecked());
    EXPECT_FALSE(combo("CmbArea_0")->isVisible());

    pulsa(opcion(1));
    EXPECT_TRUE(combo("CmbArea_0")->isVisible());
    EXPECT_FALSE(combo("CmbUsuario")->isVisible());
    elige(combo("CmbArea_0"), QStringLiteral("RECURSOS HUMANOS"));
    pulsa(opcion(0));
    pulsa(opcion(1));
    EXPECT_EQ(combo("CmbArea_0")->Text(), QStringLiteral("RECURSOS HUMANOS - 002"));
    imprime(m_forma.get());
    EXPECT_EQ(ultima().parametros,
        QVariantList({QStringLiteral("DIRECCIÓN GENERAL"), QStringLiteral("002"), QStringLiteral("001")}));
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00001/2026"), QStringLiteral("00002/2026")}));

    struct Caso {
        int opcion;
        std::function<void()> elige;
        const char *reporte;
        QVariantList parametros;
        QStringList folios;
    };
    const std::vector<Caso> casos = {
        {2,
            [&] {
                elige(combo("CmbArea_1"), QStringLiteral("RECURSOS HUMANOS"));
                elige(combo("CmbMunicipio"), QStringLiteral("CAPITAL"));
            },
            "TKMRAsuntosPorAreaYMpio", {QStringLiteral("002"), QStringLiteral("087")},
            {QStringLiteral("00001/2026"), QStringLiteral("00002/2026")}},
        {3, [&] { elige(combo("CmbInteresado"), QStringLiteral("JUAN PÉREZ  ")); }, "TKMRAsuntosPorInteresado",
            {QStringLiteral("JUAN PÉREZ  ")}, {QStringLiteral("00001/2026"), QStringLiteral("00003/2026")}},
        {4, [&] { elige(combo("CmbSuscriptor"), QStringLiteral("LUIS")); }, "TKMRAsuntosPorSuscriptor",
            {QStringLiteral("LUIS  ")}, {QStringLiteral("00003/2026"), QStringLiteral("00004/2026")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.reporte);
        // These options are never shown, so no user can click them; the program's path behind them is chosen in
        // code.
        opcion(caso.opcion)->click();
        caso.elige();
        imprime(m_forma.get());
        EXPECT_EQ(ultima().reporte, QString::fromLatin1(caso.reporte));
        EXPECT_EQ(ultima().parametros, caso.parametros);
        EXPECT_EQ(ultima().folios, caso.folios);
    }
}

VELTA_EN_AMBOS_MOTORES(FrmReportesFrecuentesTest);

} // namespace
