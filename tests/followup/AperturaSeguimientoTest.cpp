#include "followup/PantallaDeSeguimiento.h"

#include "app/Prompts.h"
#include "db/procedures/Seguimiento.h"
#include "reports/FrmAsuntosEnTramite.h"
#include "routing/FrmTurnarAsunto.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Apertura = PantallaDeSeguimiento;

// Guards the hand-overs: the routing screen's matter is looked up at once under its own year (not the year the
// panel shows), the correction screen's waits in the panel for the user's Enter, and a lookup the panel refuses
// leaves the screen without a matter.
TEST_P(Apertura, MateriaEntregada)
{
    turnado(QStringLiteral("00001"), {}, {}, QStringLiteral("2025"));
    turnado(QStringLiteral("00001"));
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));

    const ClaveAsunto pasado{QStringLiteral("00001"), QStringLiteral("2025"), QStringLiteral("001")};
    abre(AsuntoEntregado{pasado, true});
    EXPECT_EQ(hijo<QLabel>("LblConsultaFolio")->text(), QStringLiteral("DG/00001/2025"));
    EXPECT_EQ(panel()->ClaveMostrada(), pasado);
    EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
    EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
    EXPECT_TRUE(prompts().vacio());
    // Taken once: showing the screen again looks nothing up again.
    forma->hide();
    forma->show();
    EXPECT_TRUE(prompts().vacio());

    const ClaveAsunto actual{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
    abre(AsuntoEntregado{actual, false});
    EXPECT_TRUE(panel()->ClaveMostrada().vacia());
    EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
    auto *folio = hijo<QLineEdit>("MskFolio");
    EXPECT_EQ(folio->text(), QStringLiteral("00001"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    QTest::mouseClick(folio, Qt::LeftButton);
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(panel()->ClaveMostrada(), actual);
    EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));

    // Refused lookups: a matter waiting to be routed in mode "Seguimiento", and no such matter.
    struct Rechazo {
        const char *folio;
        QString mensaje;
    };
    const Rechazo rechazos[] = {
        {"00002",
            QStringLiteral("El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas,"
                           " verifique. :)")},
        {"00099", QStringLiteral("No existe el registro con el folio 00099 del año 2026")},
    };
    for (const Rechazo &r : rechazos) {
        SCOPED_TRACE(r.folio);
        prompts().limpia();
        abre(AsuntoEntregado{{QString::fromLatin1(r.folio), QStringLiteral("2026"), QStringLiteral("001")}, true});
        EXPECT_EQ(prompts().textos(), QStringList{r.mensaje});
        EXPECT_EQ(hijo<QLabel>("LblConsultaFolio")->text(), QString());
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
        EXPECT_TRUE(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->isVisible());
        EXPECT_FALSE(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->Enabled());
    }
}

// Guards the routing screen's "&Seguim.": the follow-up screen opens over it in mode "Seguimiento" with the matter
// the routing screen shows already looked up, of its own year, and the routing screen is back in "Turnar" after.
TEST_P(Apertura, DesdeElTurnado)
{
    turnado(QStringLiteral("00001"), {}, {}, QStringLiteral("2025"));
    FrmTurnarAsunto turnar(sesion());
    turnar.show();
    auto *suPanel = turnar.findChild<::DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
    ASSERT_NE(suPanel, nullptr);
    consultaEnPanel(suPanel, QStringLiteral("001"), QStringLiteral("00001"), QStringLiteral("2025"));
    bool vista = false;
    abreYCierraModal([&] { pulsa(turnar.findChild<QPushButton *>(QStringLiteral("CmdSeguimiento"))); },
        [&](QDialog *dialogo) {
            auto *seguimiento = qobject_cast<FrmSeguimientoAsunto *>(dialogo);
            ASSERT_NE(seguimiento, nullptr);
            vista = true;
            auto *panel = seguimiento->findChild<::DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
            EXPECT_EQ(panel->Modo(), ModoSeguimiento::Seguimiento);
            EXPECT_EQ(panel->ClaveMostrada(),
                (ClaveAsunto{QStringLiteral("00001"), QStringLiteral("2025"), QStringLiteral("001")}));
            EXPECT_TRUE(seguimiento->findChild<QTabWidget *>(QStringLiteral("SSTSeguimiento"))
                            ->isTabVisible(FrmSeguimientoAsunto::Seguimiento));
            pulsa(seguimiento->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton());
        });
    EXPECT_TRUE(vista);
    EXPECT_EQ(suPanel->Modo(), ModoSeguimiento::Turnar);
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
}

// Guards what the screen shows of the matter it had when the next lookup finds one that still waits to be
// routed (mode "Turnar", from the correction screen): none of the previous matter's tabs stays in reach.
TEST_P(Apertura, EnEsperaDeSerTurnado)
{
    turnado(QStringLiteral("00001"));
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    modo = ModoSeguimiento::Turnar;
    abre();
    carga(QStringLiteral("00001"));
    ASSERT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
    carga(QStringLiteral("00002"));
    EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("Asunto en espera de ser turnado."));
    EXPECT_EQ(hijo<QLabel>("LblConsultaFolio")->text(), QStringLiteral("DG/00002/2026"));
    for (int i = FrmSeguimientoAsunto::DetalleDelTurno; i <= FrmSeguimientoAsunto::OpcionesSegui; ++i)
        EXPECT_FALSE(pestaniaVisible(i)) << i;
    EXPECT_TRUE(prompts().vacio());
}

// Guards the lookup's lists against Enter taken as the lookup: picked with the keys, the area and the year are
// taken, nothing is looked up and nothing is said until the folio is given and "..." pressed.
TEST_P(Apertura, EnterEnLasListasDeLaConsultaSoloElige)
{
    abre();
    struct Caso {
        const char *lista;
        QString entrada;
    };
    const Caso casos[] = {
        {"CmbAreas", QStringLiteral("RECURSOS HUMANOS - 002")},
        {"CmbAnio", QStringLiteral("2025")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.lista);
        auto *lista = panel()
                          ->findChild<QWidget *>(QLatin1String(k.lista))
                          ->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
        const int i = lista->findText(k.entrada);
        ASSERT_GE(i, 0);
        eligeDeLaLista(lista, i);
        EXPECT_EQ(lista->currentText(), k.entrada);
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(panel()->ClaveMostrada().vacia());
}

// Guards the keys the screen takes: Esc does not close it (nor has it a close box), Enter makes a new line in a box
// of several lines and moves on from a box of one; "Cerrar" closes it.
TEST_P(Apertura, Teclas)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    abre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
    QTest::keyClick(forma.get(), Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);

    auto *referencia = hijo<QLineEdit>("TxtReferenciaDoctoRespuesta");
    auto *detalle = hijo<QPlainTextEdit>("TxtResumenRespuesta");
    QTest::mouseClick(referencia, Qt::LeftButton);
    ASSERT_TRUE(referencia->hasFocus());
    QTest::keyClick(referencia, Qt::Key_Return);
    EXPECT_FALSE(referencia->hasFocus());
    QTest::mouseClick(detalle, Qt::LeftButton);
    QTest::keyClicks(detalle, QStringLiteral("uno"));
    QTest::keyClick(detalle, Qt::Key_Return);
    QTest::keyClicks(detalle, QStringLiteral("dos"));
    EXPECT_EQ(detalle->toPlainText(), QStringLiteral("uno\ndos"));
    EXPECT_TRUE(prompts().vacio());

    QTest::mouseClick(hijo<Botones::CmdCerrar>("CmdCerrar")->boton(), Qt::LeftButton);
    EXPECT_FALSE(forma->isVisible());
}

// Guards "&Pendien.": the matter shown is let go (its tabs out of reach, the labels empty) before the list of
// matters in process opens, and the matter chosen there only waits in the panel for the user's lookup.
TEST_P(Apertura, AsuntosEnTramite)
{
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"), {}, {}, QStringLiteral("2025"));
    abre();
    carga(QStringLiteral("00001"));
    ASSERT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
    bool vista = false;
    abreYCierraModal([&] { clic("CmdAsuntosEnTramite"); },
        [&](QDialog *dialogo) {
            ASSERT_NE(qobject_cast<FrmAsuntosEnTramite *>(dialogo), nullptr);
            vista = true;
            EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
            EXPECT_EQ(hijo<QLabel>("LblConsultaFolio")->text(), QString());
            EXPECT_TRUE(panel()->ClaveMostrada().vacia());
        });
    EXPECT_TRUE(vista);
    EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
}

// Guards the follow-up read of an internal area: nothing recorded reads as empty texts, no acceptance and no
// dates; what it recorded comes back; the history always comes from the matter.
TEST_P(Apertura, DatosSeguimientoDeAreaInterna)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("Antecedentes"), QStringLiteral("HISTORIA")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("DEL ÁREA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}},
        {QStringLiteral("001")});
    const ClaveAsunto clave{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
    DatosSeguimiento d = TKMSDatosSeguimiento(c(), {clave, QStringLiteral("001"), QStringLiteral("001")});
    EXPECT_EQ(d.Antecedentes, QStringLiteral("HISTORIA"));
    EXPECT_EQ(d.AsuntoAceptado, QStringLiteral("  "));
    EXPECT_EQ(d.ResumenRespuesta, QString());
    EXPECT_TRUE(Fechas::esNula(d.FechaRespuesta));
    c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                               " CveEstatus, Respuesta, ComenAceptaRechazaTurno, ReferDoctoRespuesta,"
                               " TipoDeRespuesta, ComenActEdoAsunto) VALUES ('00001', '2026', '001', '001', '001',"
                               " 'PENDIENTE', 'RESP', 'PREVIO', 'REF', 'Favorable', 'POSTERIOR')"));
    d = TKMSDatosSeguimiento(c(), {clave, QStringLiteral("001"), QStringLiteral("001")});
    EXPECT_EQ(d.Antecedentes, QStringLiteral("HISTORIA"));
    EXPECT_EQ(d.ResumenRespuesta, QStringLiteral("RESP"));
    EXPECT_EQ(d.ComenAceptaRechazaTurno, QStringLiteral("PREVIO"));
    EXPECT_EQ(d.ReferDoctoRespuesta, QStringLiteral("REF"));
    EXPECT_EQ(d.TipoDeRespuesta, QStringLiteral("Favorable"));
    EXPECT_EQ(d.ComenActEdoAsunto, QStringLiteral("POSTERIOR"));
    // Another area that owns an internal area "001" recorded nothing for this matter.
    EXPECT_EQ(
        TKMSDatosSeguimiento(c(), {clave, QStringLiteral("001"), QStringLiteral("002")}).ResumenRespuesta, QString());
    EXPECT_EQ(TKMSDatosSeguimiento(c(), {clave, std::nullopt, QStringLiteral("001")}).ResumenRespuesta,
        QStringLiteral("DEL ÁREA"));
    try {
        TKMSDatosSeguimiento(c(),
            {{QStringLiteral("00009"), QStringLiteral("2026"), QStringLiteral("001")}, std::nullopt,
                QStringLiteral("001")});
        ADD_FAILURE() << "no error for a missing matter";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::SinResultado);
    }
}

// Guards the writes against what their columns cannot hold: a text longer than its column or a kind of response
// that is none of the four is refused before anything is written, on both backends alike.
TEST_P(Apertura, EscriturasRechazanLoQueNoCabe)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    turnado(QStringLiteral("00002"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    const auto clave = [](const char *folio) {
        return ClaveAsunto{QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001")};
    };
    const QDateTime ahora = c().FechaServidor();
    const std::vector<std::pair<const char *, std::function<void()>>> casos = {
        {"detail of 1501",
            [&] {
                TKMUDatosRespuesta(c(),
                    {clave("00001"), {}, ahora, QString(1501, QLatin1Char('d')), QStringLiteral("prueba"), ahora, {}});
            }},
        {"kind of response unknown",
            [&] {
                TKMUDatosRespuesta(c(),
                    {clave("00001"), {}, ahora, QStringLiteral("OK"), QStringLiteral("prueba"), ahora,
                        QStringLiteral("Otro")});
            }},
        {"conclusion without a kind",
            [&] {
                TKMUDatosConclusion(
                    c(), {clave("00002"), ahora, QStringLiteral("OK"), {}, QStringLiteral("prueba"), ahora});
            }},
        {"closing comment of 501",
            [&] {
                TKMUDatosConclusion(c(),
                    {clave("00002"), ahora, QString(501, QLatin1Char('c')), QStringLiteral("Favorable"),
                        QStringLiteral("prueba"), ahora});
            }},
    };
    for (const auto &[caso, escribe] : casos) {
        SCOPED_TRACE(caso);
        try {
            escribe();
            ADD_FAILURE() << "written";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
        }
    }
    EXPECT_EQ(fila(QStringLiteral("00001")).value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("AT"));
    EXPECT_EQ(fila(QStringLiteral("00002")).value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("AT"));
}

VELTA_EN_AMBOS_MOTORES(Apertura);

} // namespace
