/*
 * Puts eight matters into states that the older procedures leave in the database and checks what
 * the live screens make of them. Small helpers wrap one procedure call apiece, and the case table
 * combines them with the columns, delivery label and frames expected afterwards. The test writes
 * all the matters first, then takes them one by one through the search dialog into the follow-up
 * window, and last records a delivery date for them in a third window. The three loops share the
 * table's order: a matter's folio is its position, so 00001 is the first case in each pass.
 */
#include "legacy/PantallaLegado.h"

#include "capture/FrmEntregaFisica.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/FrmBuscarReg.h"
#include "db/Dominios.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Seguimiento.h"
#include "db/procedures/SeguimientoLegado.h"
#include "followup/FrmSeguimientoAsunto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>

namespace {

using AsuntosLegados = PantallaLegado;

// What the older screens write, each step through its own procedure with the values that screen sends (an
// empty box sends an empty text).
const QDateTime Momento(QDate(2026, 4, 2), QTime(11, 15));

// Year 2026 and area 001 are fixed here, so the matters made by turnado must carry the same key,
// and the delivery screen has to stand on 2026 to find them.
ClaveAsunto claveDe(const QString &folio)
{
    return {folio, QStringLiteral("2026"), QStringLiteral("001")};
}

// Shares its procedure with rechaza; the fourth value, false here and true there, and Transicion
// tell the two apart. MarcaEntregaFisica is what the cases see as the delivery date 01/01/8888.
void acepta(Conexion &c, const QString &folio)
{
    ParametrosTKMUAceptaRechaza p{
        claveDe(folio), Momento, QStringLiteral("Se acepta"), false, QStringLiteral("prueba"), Momento};
    p.Transicion = Transiciones::AceptacionLegado;
    p.MarcaEntregaFisica = true;
    TKMUAceptaRechaza(c, p);
}

void rechaza(Conexion &c, const QString &folio)
{
    ParametrosTKMUAceptaRechaza p{
        claveDe(folio), Momento, QStringLiteral("No nos corresponde"), true, QStringLiteral("prueba"), Momento};
    p.Transicion = Transiciones::RechazoLegado;
    p.EntradaAntecedentes = QStringLiteral("DIRECCIÓN GENERAL rechazó el asunto, (02/04/2026): No nos corresponde");
    TKMUAceptaRechaza(c, p);
}

void responde(Conexion &c, const QString &folio)
{
    ParametrosTKMUDatosRespuesta p{claveDe(folio), QStringLiteral(""), Momento, QStringLiteral("Atendido"),
        QStringLiteral("prueba"), Momento, QStringLiteral("")};
    p.Transicion = Transiciones::RespuestaLegado;
    p.EntradaAntecedentes = QStringLiteral("DIRECCIÓN GENERAL dió respuesta,(02/04/2026): Atendido");
    TKMUDatosRespuesta(c, p);
}

void concluye(Conexion &c, const QString &folio)
{
    ParametrosTKMUDatosConclusion p{claveDe(folio), Momento, QStringLiteral("Listo"), TipoDeRespuesta::Favorable,
        QStringLiteral("prueba"), Momento};
    p.Transicion = Transiciones::ConclusionLegado;
    TKMUDatosConclusion(c, p);
}

void pideCorreccion(Conexion &c, const QString &folio)
{
    TKMUDatosTramite(c, {claveDe(folio), Momento, QStringLiteral(""), 300, QStringLiteral("prueba"), Momento});
}

// mostrado is the status the older screen would have on display. The cases pass the one the matter
// holds at that moment: TurnadoA if nobody accepted it, Aceptado after acepta.
void concluyeSP(Conexion &c, const QString &folio, const QString &mostrado)
{
    TKMUDatosConclusionKOR(c,
        {claveDe(folio), mostrado, Momento, QStringLiteral("Resuelto por la SP"), TipoDeRespuesta::Favorable,
            QStringLiteral("prueba"), Momento, QStringLiteral("SP-1")});
}

// The case expects TURNADOA with operation RA, so the acceptance frame is open again although the
// delivery label shows 01/01/8888, as after acepta alone.
void returna(Conexion &c, const QString &folio, const QString &mostrado)
{
    TKMUDatosReturno(c,
        {claveDe(folio), mostrado, Fechas::FechaNula(), QStringLiteral("001"), QStringLiteral("001"),
            QStringLiteral("002"), QStringLiteral("001"), QStringLiteral("C"), QStringLiteral("1"),
            QStringLiteral("Atender"), Momento, Momento, QStringLiteral("prueba"), Momento});
}

// Where the matter returns depends on what went before: after a response and the area's conclusion
// to CONRESPUESTA, after the SP's conclusion of an unaccepted matter to TURNADOA. Both end with
// operation AT.
void reactiva(Conexion &c, const QString &folio, const QString &mostrado)
{
    TKMUReActivarAsunto(c, {claveDe(folio), mostrado, QStringLiteral("prueba"), Momento});
}

// "-" hidden, "d" shown and disabled, "e" shown and enabled.
QString estado(const QWidget *w)
{
    // isHidden looks at the widget's own state, so a frame on a tab page that is not in front
    // still counts as shown; isVisible would report it as gone. isEnabled, in contrast, is also
    // false when a parent is disabled.
    if (w->isHidden())
        return QStringLiteral("-");
    return w->isEnabled() ? QStringLiteral("e") : QStringLiteral("d");
}

const QString NoTurnado = QStringLiteral(
    "El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas, verifique. :)");

// Guards the live screens against what only the older screens store: the statuses "CONCLUIDOS" and
// "TRAMITAREA", the operations "AR", "RA" and "AT" of their writes, TurnadoAlSec "NO" and the delivery mark
// 01/01/8888. Each matter is found through the search, handed to the live follow-up screen and shown there
// without an error, the follow-up offering only what fits its status; the delivery-date screen then records
// its delivery over whatever mark it has.
TEST_P(AsuntosLegados, SeAbrenEnLasPantallasVivas)
{
    struct Caso {
        const char *caso;
        std::function<void(Conexion &, const QString &)> escribe;
        const char *estatus, *estatusAsunto, *operacion;
        const char *entrega; // the agreement panel's delivery label
        const char *pasos; // acceptance, response and conclusion frames; empty: the panel refuses the matter
    };
    const QString turnadoA = EstatusSegui::TurnadoA;
    const QString aceptado = EstatusSegui::Aceptado;
    // The letters in pasos are those of estado, in frame order. With dde the acceptance and the
    // response can be seen but not used and the conclusion is open; e-- leaves the acceptance
    // alone on screen, ready for use.
    const Caso casos[] = {
        {"aceptado", acepta, "ACEPTADO", "ENTRAMITE", "AR", "01/01/8888", "de-"},
        {"rechazado", rechaza, "PARATURNAR", "ENTRAMITE", "AR", "Sin Entregar", ""},
        {"respuesta por corregir",
            [](Conexion &c, const QString &f) {
                acepta(c, f);
                responde(c, f);
                pideCorreccion(c, f);
            },
            "CONRESPUESTA", "TRAMITAREA", "AT", "01/01/8888", "dde"},
        {"concluido por la SP sin aceptar", [&](Conexion &c, const QString &f) { concluyeSP(c, f, turnadoA); },
            "CONCLUIDOS", "CONCLUIDO", "SC", "Sin Entregar", "ddd"},
        {"concluido por la SP ya aceptado",
            [&](Conexion &c, const QString &f) {
                acepta(c, f);
                concluyeSP(c, f, aceptado);
            },
            "CONCLUIDOS", "CONCLUIDO", "SC", "01/01/8888", "ddd"},
        {"returnado por la SP",
            [&](Conexion &c, const QString &f) {
                acepta(c, f);
                returna(c, f, aceptado);
            },
            "TURNADOA", "ENTRAMITE", "RA", "01/01/8888", "e--"},
        {"concluido por el área y reactivado",
            [](Conexion &c, const QString &f) {
                acepta(c, f);
                responde(c, f);
                concluye(c, f);
                reactiva(c, f, EstatusSegui::ConcluidoA);
            },
            "CONRESPUESTA", "ENTRAMITE", "AT", "01/01/8888", "dde"},
        {"concluido por la SP y reactivado",
            [&](Conexion &c, const QString &f) {
                concluyeSP(c, f, turnadoA);
                reactiva(c, f, EstatusSegui::ConcluidoS);
            },
            "TURNADOA", "ENTRAMITE", "AT", "Sin Entregar", "e--"},
    };
    int n = 0;
    for (const Caso &k : casos) {
        // Pads the counter to five digits, 1 giving 00001. The matter is routed before escribe
        // runs, since the older steps act on one that exists.
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        turnado(folio);
        k.escribe(c(), folio);
    }

    FrmSeguimientoAsunto vivo(sesion());
    vivo.show();
    QApplication::setActiveWindow(&vivo);
    auto *panel = vivo.findChild<::DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
    auto *pestanias = vivo.findChild<QTabWidget *>(QStringLiteral("SSTSeguimiento"));
    const auto de = [&](const char *nombre) { return vivo.findChild<QWidget *>(QLatin1String(nombre)); };
    FrmBuscarReg busqueda(sesion(), panel, &vivo);

    n = 0;
    for (const Caso &k : casos) {
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        SCOPED_TRACE(k.caso);
        // Proves that the older writes left the statuses meant, so a later failure points at the
        // screens; the row is also the source of the message compared below.
        const QSqlRecord r = fila(folio);
        ASSERT_EQ(texto(r, "CveEstatusSegui"), QLatin1String(k.estatus));
        ASSERT_EQ(texto(r, "CveEstatusAsunto"), QLatin1String(k.estatusAsunto));
        ASSERT_EQ(texto(r, "TipoOperacion"), QLatin1String(k.operacion));
        prompts().limpia();

        // Lets go of the matter the previous turn left in the panel. The button may be disabled
        // when there is none, hence the test before the click.
        auto *cambiar = vivo.findChild<Botones::CmdCambiaRegistro *>(QStringLiteral("CmdCambiarRegistro"));
        if (cambiar->Enabled())
            QTest::mouseClick(cambiar->boton(), Qt::LeftButton);
        busqueda.show();
        pulsa(busqueda.findChild<QPushButton *>(QStringLiteral("CmdAsuntosRecientes")));
        auto *grid = busqueda.findChild<QTableView *>(QStringLiteral("DGBusqueda"));
        // Found by folio because the order of the recent matters is not part of this check; -1
        // stands for not found.
        int renglon = -1;
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            if (grid->model()->index(i, Busqueda::Folio).data().toString() == folio)
                renglon = i;
        ASSERT_GE(renglon, 0);
        // The grid prints a date, 01/01/9999, for a matter without delivery, where the panel's
        // label says Sin Entregar. The 8888 mark reads the same in both.
        EXPECT_EQ(grid->model()->index(renglon, Busqueda::FechaEntregaFisica).data().toString(),
            QLatin1String(k.entrega) == QLatin1String("Sin Entregar") ? QStringLiteral("01/01/9999")
                                                                      : QString::fromLatin1(k.entrega));
        const QModelIndex celda = grid->model()->index(renglon, Busqueda::Folio);
        // Scrolling first brings the cell into the viewport; otherwise its rectangle could lie
        // outside and the click would miss the row.
        grid->scrollTo(celda);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(celda).center());
        pulsa(busqueda.findChild<QToolButton *>(QStringLiteral("CmdSeleccionar")));
        ASSERT_FALSE(busqueda.isVisible());
        QTest::mouseClick(vivo.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);

        if (QString::fromLatin1(k.pasos).isEmpty()) {
            // A rejected matter waits to be routed again, as one rejected on the live screen does.
            EXPECT_EQ(prompts().textos(), QStringList{NoTurnado});
            EXPECT_FALSE(pestanias->isTabVisible(FrmSeguimientoAsunto::Seguimiento));
            continue;
        }
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(pestanias->isTabVisible(FrmSeguimientoAsunto::Seguimiento));
        EXPECT_EQ(estado(de("FraAceptaRechaza")) + estado(de("FraRespuesta")) + estado(de("FraEstadoAsunto")),
            QLatin1String(k.pasos));
        EXPECT_EQ(vivo.findChild<QLabel *>(QStringLiteral("LblMensajeAUsuario"))->text(), texto(r, "MensajeSegui"));
        EXPECT_EQ(vivo.findChild<QLabel *>(QStringLiteral("LblFechaEntregaFisica"))->text(), QLatin1String(k.entrega));
    }

    // The delivery recorded over the acceptance's mark, over none and on a rejected matter; nothing else moves.
    FrmEntregaFisica entrega(sesion());
    entrega.show();
    QApplication::setActiveWindow(&entrega);
    auto *caja = entrega.findChild<QLineEdit *>(QStringLiteral("MskFolio"));
    auto *anios = entrega.findChild<CmbClaveDescrip *>(QStringLiteral("CmbAnio"))
                      ->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    if (anios->currentText() != QStringLiteral("2026")) {
        const int anio = anios->findText(QStringLiteral("2026"));
        ASSERT_GE(anio, 0);
        eligeDeLaLista(anios, anio);
    }
    // Chosen once for all the cases, so the screen has to keep the date after each accepted
    // record.
    eligeFecha(entrega.findChild<QDateEdit *>(QStringLiteral("DTPFEchaEntregaFisica")), QDate(2026, 4, 9));
    n = 0;
    for (const Caso &k : casos) {
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        SCOPED_TRACE(k.caso);
        prompts().limpia();
        escribeEn(caja, folio);
        // Tab takes the focus out of the box, as a user would, so whatever the screen does on
        // leaving the folio happens before Aceptar.
        QTest::keyClick(caja, Qt::Key_Tab);
        QTest::mouseClick(
            entrega.findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
        EXPECT_EQ(prompts().textos(),
            QStringList{QStringLiteral("El registro se actualizó correctamente. Presione <Enter> para continuar. ;)")});
        const QSqlRecord r = fila(folio);
        // The picked day is stored with a zero time, whether the matter had the 8888 mark or no
        // delivery.
        EXPECT_EQ(fecha(r, "FechaEntregaFisica"), QDateTime(QDate(2026, 4, 9), QTime(0, 0)));
        EXPECT_EQ(texto(r, "CveEstatusSegui"), QLatin1String(k.estatus));
        EXPECT_EQ(texto(r, "TipoOperacion"), QLatin1String(k.operacion));
    }
}

// TEST_P only describes a pattern; without an instantiation the test above would have no cases to
// run.
VELTA_EN_AMBOS_MOTORES(AsuntosLegados);

} // namespace
