/*
 * Drives the screen that prints pending and concluded matters per internal area, and checks which
 * report it runs and with what. SetUp inserts five matters with their Turno_AreaInterna rows; each
 * test then adjusts the session if it needs to, calls abre, and works the form through its real
 * widgets. What comes out is read from the last recorded run: report name, parameters, folios and
 * columns. The session has to be set before abre, because the form is built from it there.
 * Refusals are read from the recorded prompts instead, with the list of runs expected empty.
 */
#include "reports/FrmAsuntosPendyConc.h"
#include "app/MensajeTemporal.h"
#include "controls/Folio.h"
#include "reports/PantallaDeReporte.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class FrmAsuntosPendyConcTest : public PantallaDeReporte {
protected:
    void SetUp() override
    {
        PantallaDeReporte::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // inserts below would go on with a fixture that was not prepared.
        if (IsSkipped())
            return;
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        // 00020 pending at OFICINA; 00021 attended by OFICINA; 00022 concluded, delegated to ARCHIVO; 00023
        // pending at both, with antecedents; 00024 delegated by area 002 (never listed here).
        const auto asunto = [&](const char *folio, const char *area, const QDateTime &captura, const char *estatus,
                                std::initializer_list<const char *> internas) {
            insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QString::fromLatin1(area),
                {{QStringLiteral("FechaEnvioALaUAS"), captura},
                    {QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(estatus)},
                    {QStringLiteral("Antecedentes"), QStringLiteral("ANTECEDENTE ") + QLatin1String(folio)}});
            // One row per internal area, so a matter turned to two areas can appear twice in a
            // report covering them all.
            for (const char *interna : internas)
                c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, "
                                           "CveAreaInt) VALUES (?, '2026', ?, ?, ?)"),
                    {QString::fromLatin1(folio), QString::fromLatin1(area), QString::fromLatin1(area),
                        QString::fromLatin1(interna)});
        };
        asunto("00020", "001", a(2026, 3, 10), "ENTRAMITE", {"001"});
        asunto("00021", "001", a(2026, 3, 11), "ENTRAMITE", {"001"});
        // Captured in the last second of 12 March: a period ending that day must still include it.
        asunto("00022", "001", a(2026, 3, 12, 23, 59, 59), "CONCLUIDO", {"002"});
        // With rows for 001 and 002 it is listed once for a user of 001, but twice when all areas
        // are printed.
        asunto("00023", "001", a(2026, 3, 13), "ENTRAMITE", {"001", "002"});
        // Same day and status as 00020, so only its area keys can keep it out of the results.
        asunto("00024", "002", a(2026, 3, 10), "ENTRAMITE", {"000"});
        // The matter itself stays ENTRAMITE. This row alone makes 00021 count as concluded for
        // internal area 001, which the second test relies on.
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus) VALUES ('00021', '2026', '001', '001', '001', 'ATENDIDO')"));
    }

    // Kept out of SetUp so that a test can change the session first, as the one for an internal
    // area's user does with CveAreaInt.
    void abre()
    {
        m_forma = std::make_unique<FrmAsuntosPendyConc>(s());
        m_forma->show();
    }
    // findChild matches by type and object name and gives null when nothing fits. The callers use
    // the result directly, so the names here must follow those in the form.
    template <typename T> T *hijo(const char *nombre) { return m_forma->findChild<T *>(QLatin1String(nombre)); }
    // Does not touch the tabs: it counts on the date page being the current one, so call it before
    // folios, which moves to the other page.
    void periodo(const QDate &desde, const QDate &hasta)
    {
        eligeFecha(hijo<QDateEdit>("DTPFechaInicial"), desde);
        eligeFecha(hijo<QDateEdit>("DTPFechaFinal"), hasta);
    }
    void folios(const char *inicial, const char *final_)
    {
        // The page stays selected between calls, so the loop over the two types only needs the
        // switch once.
        if (hijo<QTabWidget>("TabAlcance")->currentIndex() != 1)
            eligePestania(hijo<QTabWidget>("TabAlcance"), 1);
        for (const auto &[caja, texto] : {std::pair{"MskFolioIni", inicial}, {"MskFolioFin", final_}})
            escribeEn(hijo<Folio>(caja)->findChild<QLineEdit *>(), QString::fromLatin1(texto));
    }

    std::unique_ptr<FrmAsuntosPendyConc> m_forma;
};

// Guards against a user of an internal area choosing another one (or all), and the reports receiving any other
// internal area than theirs.
TEST_P(FrmAsuntosPendyConcTest, UsuarioDeAreaInternaQuedaEnLaSuya)
{
    s().CveAreaInt = QStringLiteral("001");
    abre();
    EXPECT_FALSE(hijo<QGroupBox>("FraAreas")->isEnabled());
    EXPECT_EQ(hijo<CmbClaveDescrip>("CmbAreasInternas")->Text(), QStringLiteral("OFICINA - 001"));
    pulsa(hijo<QRadioButton>("OptPendiente"));
    periodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    imprime(m_forma.get());
    EXPECT_EQ(ultima().reporte, QStringLiteral("QRVAsuntosPendYConcDateAreasInt"));
    // The period ends on 31 March but the last value is 1 April: the upper limit is the start of
    // the following day and is itself excluded, so the whole last day counts.
    EXPECT_EQ(ultima().parametros,
        QVariantList({false, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("001"), QStringLiteral("Pendientes"),
            QStringLiteral("001"), a(2026, 3, 1), a(2026, 4, 1)}));
    // 00021 is missing because its area attended it, and 00022 because it is concluded and belongs
    // to ARCHIVO. 00023 comes once, since its ARCHIVO row is not this user's.
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00020/2026"), QStringLiteral("00023/2026")}));
    folios("20", "30");
    imprime(m_forma.get());
    // The internal area sits at index 3 in the folio report too, so the restriction must hold
    // whichever tab is used.
    EXPECT_EQ(ultima().parametros.value(3), QVariant(QStringLiteral("001")));
}

// Guards against pending and concluded mixed up (attended by the internal area, or the matter concluded), a
// lost last day, the antecedents column shown unasked, and both types not printed when none is chosen.
TEST_P(FrmAsuntosPendyConcTest, PendientesYConcluidosPorFechaYPorFolio)
{
    abre();
    pulsa(hijo<QRadioButton>("OptTodas"));
    EXPECT_FALSE(hijo<CmbClaveDescrip>("CmbAreasInternas")->isEnabled());
    periodo(QDate(2026, 3, 11), QDate(2026, 3, 12));
    imprime(m_forma.get());
    // Neither type chosen: both, one row per internal area responsible, grouped by internal area's name.
    EXPECT_EQ(ultima().parametros.value(4), QVariant(QString()));
    // ARCHIVO sorts before OFICINA, hence 00022 ahead of 00021. The period of 11 to 12 March
    // leaves out 00020 (the 10th) and 00023 (the 13th).
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00022/2026"), QStringLiteral("00021/2026")}));
    EXPECT_FALSE(ultima().columnas.contains(QStringLiteral("Antecedentes")));

    struct Caso {
        const char *opcion;
        bool antecedentes;
        QStringList folios;
    };
    // Pending gives 00023 under ARCHIVO, then 00020 and 00023 under OFICINA. Concluded gives 00022
    // by its own status and 00021 by its area's ATENDIDO row.
    const std::vector<Caso> casos = {
        {"OptPendiente", false,
            {QStringLiteral("00023/2026"), QStringLiteral("00020/2026"), QStringLiteral("00023/2026")}},
        {"OptConcluida", true, {QStringLiteral("00022/2026"), QStringLiteral("00021/2026")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.opcion);
        pulsa(hijo<QRadioButton>(caso.opcion));
        // The form is shared by both cases and a click toggles the box, so it is clicked only when
        // its state differs from the one wanted.
        if (hijo<QCheckBox>("ChkMostrarAntecedentes")->isChecked() != caso.antecedentes)
            pulsa(hijo<QCheckBox>("ChkMostrarAntecedentes"));
        ASSERT_EQ(hijo<QCheckBox>("ChkMostrarAntecedentes")->isChecked(), caso.antecedentes);
        // "12" and "23" are the folios 00012 and 00023.
        folios("12", "23");
        imprime(m_forma.get());
        EXPECT_EQ(ultima().reporte, QStringLiteral("QRVAsuntosPendYConcFolioAreasInt"));
        // In this report indexes 4 and 5 carry the folio limits, padded to five digits, while the
        // date report has the type at index 4.
        EXPECT_EQ(ultima().parametros.mid(4, 2), QVariantList({QStringLiteral("00012"), QStringLiteral("00023")}));
        // An empty internal area stands for all of them, the result of choosing OptTodas above.
        EXPECT_EQ(ultima().parametros.value(3), QVariant(QString()));
        EXPECT_EQ(ultima().folios, caso.folios);
        EXPECT_EQ(ultima().columnas.contains(QStringLiteral("Antecedentes")), caso.antecedentes);
    }
}

// Each refusal in a plain box, before any report: no destination asked and no banner left up.
TEST_P(FrmAsuntosPendyConcTest, Rechazos)
{
    abre();
    EXPECT_TRUE(hijo<QGroupBox>("FraAreas")->isEnabled());
    // Nothing is chosen yet, so the missing area is what gets reported. The second attempt has an
    // area but no final folio, and gets the other message.
    imprime(m_forma.get(), std::nullopt);
    elige(hijo<CmbClaveDescrip>("CmbAreasInternas"), QStringLiteral("OFICINA"));
    folios("12", "");
    imprime(m_forma.get(), std::nullopt);
    EXPECT_EQ(p().textos(),
        QStringList({QStringLiteral("Seleccione un área"),
            QStringLiteral("Por favor proporcione Folio Inicial, Folio Final y Area")}));
    for (const auto &m : p().mostrados())
        EXPECT_EQ(m.icono, Prompts::Icono::Ninguno);
    EXPECT_FALSE(m_forma->findChild<MensajeTemporal *>()->isVisible());
    EXPECT_TRUE(m_corridas.empty());
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so the tests above
// depend on this line.
VELTA_EN_AMBOS_MOTORES(FrmAsuntosPendyConcTest);

} // namespace
