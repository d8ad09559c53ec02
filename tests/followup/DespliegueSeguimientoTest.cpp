#include "followup/PantallaDeSeguimiento.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using Despliegue = PantallaDeSeguimiento;

// "-" hidden, "d" shown and disabled, "e" shown and enabled, as the user meets the control.
QString estado(QWidget *w)
{
    if (w->isHidden())
        return QStringLiteral("-");
    return w->isEnabled() ? QStringLiteral("e") : QStringLiteral("d");
}

// The list of kinds: "-" hidden, else the selected item and d/e ("-1e": open with nothing chosen).
std::string tipo(QComboBox *lista)
{
    if (lista->isHidden())
        return "-";
    return std::to_string(lista->currentIndex()) + (lista->isEnabled() ? "e" : "d");
}

// Guards the area's own follow-up tab: which step is offered for each status, acceptance and stored kind, that
// "Consulta" makes it read-only except for a concluded matter, and that each display starts from nothing (the
// cases run one after the other on one screen, so a display that inherits the previous one shows up).
TEST_P(Despliegue, AreaPropia)
{
    struct Caso {
        const char *folio;
        const char *estatus;
        const char *aceptado;
        const char *tipoGuardado;
        const char *modo;
        const char *aceptacion, *respuesta, *conclusion; // frames
        const char *botones; // accept, respond, conclude
        const char *lista;
        bool guardado; // the stored acceptance shown
    };
    const Caso casos[] = {
        {"00001", "TURNADOA", "  ", "", "Seguimiento", "e", "-", "-", "edd", "-", false},
        {"00002", "TURNADOA", "  ", "", "Consulta", "d", "-", "-", "---", "-", false},
        {"00003", "ACEPTADO", "SI", "", "Seguimiento", "d", "e", "-", "ded", "-1e", true},
        {"00004", "ACEPTADO", "SI", "Parcial Favora", "Seguimiento", "d", "e", "-", "ded", "2d", true},
        {"00005", "ACEPTADO", "SI", "Otro", "Seguimiento", "d", "e", "-", "ded", "-1e", true},
        {"00006", "ACEPTADO", "SI", "", "Consulta", "d", "d", "-", "---", "-1d", true},
        {"00007", "CONRESPUESTA", "SI", "Favorable", "Seguimiento", "d", "d", "e", "dde", "0d", true},
        {"00008", "CONRESPUESTA", "SI", "", "Seguimiento", "d", "d", "e", "dde", "-1e", true},
        {"00009", "CONRESPUESTA", "SI", "Otro", "Consulta", "d", "d", "d", "---", "-1d", true},
        {"00010", "CONCLUIDOA", "SI", "No Favorable", "Seguimiento", "d", "d", "d", "ddd", "1d", true},
        // Right after a concluded matter: "SI" with another status offers nothing of the previous display.
        {"00011", "TURNADOA", "SI", "Favorable", "Seguimiento", "d", "-", "-", "ddd", "-", false},
        // A concluded matter does not look at the mode; any kind but the first three reads "No Aplica".
        {"00012", "CONCLUIDOA", "SI", "", "Consulta", "d", "d", "d", "ddd", "3d", true},
        {"00013", "CONCLUIDOC", "  ", "Otro", "Consulta", "d", "d", "d", "ddd", "3d", true},
        {"00014", "CONCLUIDOC", "  ", "Favorable", "Seguimiento", "d", "d", "d", "ddd", "0d", true},
        // A rejected matter: the rejection shown, nothing offered.
        {"00015", "TURNADOA", "NO", "", "Seguimiento", "d", "-", "-", "ddd", "-", true},
        {"00016", "TURNADOA", "NO", "Otro", "Consulta", "d", "-", "-", "---", "-", true},
        {"00017", "TURNADOA", "  ", "Favorable", "Seguimiento", "e", "-", "-", "edd", "-", false},
    };
    for (const Caso &k : casos)
        turnado(QString::fromLatin1(k.folio),
            {{QStringLiteral("CveEstatusSegui"), QString::fromLatin1(k.estatus)},
                {QStringLiteral("AsuntoAceptado"), QString::fromLatin1(k.aceptado)},
                {QStringLiteral("TipoDeRespuesta"), QString::fromLatin1(k.tipoGuardado)},
                {QStringLiteral("ComenAceptaRechazaTurno"), QStringLiteral("COMENTARIO ") + QLatin1String(k.folio)},
                {QStringLiteral("FechaAceptaRechazaTurno"), QDateTime(QDate(2026, 3, 6), QTime(9, 5, 7))}});
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.folio);
        modo = modoDe(k.modo);
        abre();
        carga(QString::fromLatin1(k.folio));
        ASSERT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::SeguimientoAreaInt));
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::OpcionesSegui));
        EXPECT_EQ(estado(hijo<QGroupBox>("FraAceptaRechaza")), QLatin1String(k.aceptacion));
        EXPECT_EQ(estado(hijo<QGroupBox>("FraRespuesta")), QLatin1String(k.respuesta));
        EXPECT_EQ(estado(hijo<QGroupBox>("FraEstadoAsunto")), QLatin1String(k.conclusion));
        const QString botones = estado(hijo<QPushButton>("CmdNotificarAceptacionORechazo"))
            + estado(hijo<QPushButton>("CmdNotificarRespuesta")) + estado(hijo<QPushButton>("CmdConcluir"));
        EXPECT_EQ(botones, QLatin1String(k.botones));
        EXPECT_EQ(tipo(hijo<QComboBox>("CmbTipoRespuesta")), k.lista);
        EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("MSG ") + QLatin1String(k.folio));
        EXPECT_EQ(hijo<QLabel>("LblConsultaFolio")->text(), QStringLiteral("DG/") + QLatin1String(k.folio) + "/2026");
        EXPECT_EQ(hijo<QRadioButton>("OptAsuntoRechazado")->isChecked(),
            QString::fromLatin1(k.aceptado) == QLatin1String("NO"));
        // The stored acceptance (or rejection) is shown wherever the display reaches that step.
        EXPECT_EQ(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno")->toPlainText(),
            k.guardado ? QStringLiteral("COMENTARIO ") + QLatin1String(k.folio) : QString());
        EXPECT_EQ(hijo<QLabel>("LblFechaAceptaRechazaTurno")->text(),
            k.guardado ? QStringLiteral("06/03/2026 09:05:07") : QString());
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
    }
}

// Guards the internal areas' tabs: the options tab and "..." only for a pending matter that is delegated to
// the head office or seen by an internal area, the status labels and the message line, the overlay reading
// the internal area's own follow-up (or the matter's), and no difference made by the mode.
TEST_P(Despliegue, AreasInternas)
{
    sesion().AreaHabilitada = true;
    // 1: not delegated; 2: delegated to the head office; both held by the internal area "001".
    turnado(QStringLiteral("00001"), {{QStringLiteral("ResumenRespuesta"), QStringLiteral("DEL ÁREA")}},
        {QStringLiteral("001")});
    turnado(QStringLiteral("00002"), {{QStringLiteral("ResumenRespuesta"), QStringLiteral("DEL ÁREA")}},
        {QStringLiteral("000"), QStringLiteral("001")});
    turnado(QStringLiteral("00003"),
        {{QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")},
            {QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")}},
        {QStringLiteral("001")});
    const auto sigue = [&](const char *folio, const char *interna, const char *estatus, const char *respuesta) {
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus, Respuesta) VALUES (?, '2026', '001', '001', ?, ?, ?)"),
            {QString::fromLatin1(folio), QString::fromLatin1(interna), QString::fromLatin1(estatus),
                QString::fromLatin1(respuesta)});
    };
    sigue("00002", "000", "PENDIENTE", "DE LA JEFATURA");
    sigue("00002", "001", "ATENDIDO", "DE LA OFICINA");
    sigue("00003", "001", "PENDIENTE", "OFICINA EN 3");

    const QString enSeguimiento = QStringLiteral("El asunto está en seguimiento");
    const QString atendido = QStringLiteral("El asunto ya fué atendido por el área");
    const QString todas = QStringLiteral("El asunto ya fué ATENDIDO por todas las áreas involucradas en el asunto");
    struct Caso {
        const char *caso;
        const char *folio;
        const char *areaInt;
        const char *modo;
        bool opciones; // tab 4 and "..."
        const char *estArea;
        const char *estGral;
        QString mensaje;
        const char *respuesta; // what the overlay shows
    };
    const Caso casos[] = {
        {"head office, not delegated", "00001", "000", "Seguimiento", false, "PENDIENTE", "PENDIENTE", enSeguimiento,
            "DEL ÁREA"},
        {"head office, delegated", "00002", "000", "Consulta", true, "PENDIENTE", "PENDIENTE", enSeguimiento,
            "DE LA JEFATURA"},
        {"internal area, attended", "00002", "001", "Seguimiento", false, "ATENDIDO", "PENDIENTE", atendido,
            "DE LA OFICINA"},
        {"internal area with nothing recorded", "00001", "001", "Consulta", true, "PENDIENTE", "PENDIENTE",
            enSeguimiento, ""},
        {"internal area pending, matter concluded", "00003", "001", "Seguimiento", true, "PENDIENTE", "CONCLUIDO",
            todas, "OFICINA EN 3"},
        {"head office, matter concluded", "00003", "000", "Consulta", false, "ATENDIDO", "CONCLUIDO", todas, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.caso);
        sesion().CveAreaInt = QString::fromLatin1(k.areaInt);
        modo = modoDe(k.modo);
        abre();
        carga(QString::fromLatin1(k.folio));
        EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
        EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::SeguimientoAreaInt));
        EXPECT_EQ(pestaniaVisible(FrmSeguimientoAsunto::OpcionesSegui), k.opciones);
        EXPECT_EQ(!hijo<QPushButton>("CmdMostrarSeguiAreasInt")->isHidden(), k.opciones);
        EXPECT_FALSE(hijo<QGroupBox>("FraConsultaSeGuiAreasInt")->isHidden());
        EXPECT_EQ(hijo<QLabel>("LblConsultaEstArea")->text(), QLatin1String(k.estArea));
        EXPECT_EQ(hijo<QLabel>("LblConsultaEstGral")->text(), QLatin1String(k.estGral));
        EXPECT_FALSE(hijo<QLabel>("LblEstatusArea")->isHidden());
        EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), k.mensaje);
        EXPECT_EQ(hijo<QPlainTextEdit>("TxtRespuestaAreasInt")->toPlainText(), QString::fromUtf8(k.respuesta));
        EXPECT_TRUE(hijo<QPushButton>("CmdQuitarDePendientes")->isEnabled());
        EXPECT_FALSE(hijo<QRadioButton>("OptComplementarSegui")->isEnabled());
        // The complement is saved only from its tab with the overlay hidden.
        auto *guardar = hijo<Botones::CmdGuardar>("CmdGuardar");
        EXPECT_FALSE(guardar->Enabled());
        eligePestania(pestanias(), FrmSeguimientoAsunto::SeguimientoAreaInt);
        EXPECT_FALSE(guardar->Enabled());
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
        forma.reset();
    }
}

// Guards a follow-up that cannot be shown: a column of the matter without a value, or a routed matter without
// its agreement. The reason is shown and the follow-up tab stays out of reach instead of a display built from
// nothing (or from the matter shown before).
TEST_P(Despliegue, SeguimientoQueNoSePuedeMostrar)
{
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"), {{QStringLiteral("ComenAceptaRechazaTurno"), QVariant()}});
    turnado(QStringLiteral("00003"),
        {{QStringLiteral("CveFuncionario"), QVariant()}, {QStringLiteral("CveArea"), QVariant()}});
    abre();
    struct Caso {
        const char *folio;
        QString inicio;
    };
    const Caso casos[] = {
        {"00002", QStringLiteral("No fue posible consultar el seguimiento del asunto.")},
        {"00003",
            QStringLiteral("Es posible que se haya cometido un error al turnar el asunto, verifique el folio con el"
                           " personal responsable del sistema.")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.folio);
        carga(QStringLiteral("00001"));
        ASSERT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
        carga(QString::fromLatin1(k.folio));
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_TRUE(prompts().ultimo().texto.startsWith(k.inicio)) << prompts().ultimo().texto.toStdString();
        EXPECT_TRUE(pestaniaVisible(FrmSeguimientoAsunto::DetalleDelTurno));
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
        EXPECT_TRUE(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->Enabled());
        prompts().limpia();
    }
}

// Guards the small handlers of the tab: the zoom copies the box it belongs to and follows the size, the quick
// texts.
TEST_P(Despliegue, ZoomYTextosRapidos)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("UNA RESPUESTA LARGA")}});
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
    auto *zoom = hijo<QGroupBox>("FraZoomDetalle");
    auto *texto = hijo<QPlainTextEdit>("TxtZoomDetalle");
    EXPECT_FALSE(zoom->isVisible());
    QTest::mouseClick(hijo<QLabel>("LblZoomRespuesta"), Qt::LeftButton);
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_EQ(zoom->title(), QStringLiteral("Detalle de la respuesta:"));
    EXPECT_EQ(texto->toPlainText(), QStringLiteral("UNA RESPUESTA LARGA"));
    // The zoom's own size control (the header panel has one of the same name for its summary).
    escribeEn(zoom->findChild<QDoubleSpinBox *>(QStringLiteral("TamanioLetra")), QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(texto->font().pointSizeF(), 14);
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(10, 10), texto->viewport()->mapToGlobal(QPointF(10, 10)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(texto->viewport(), &movimiento);
    EXPECT_FALSE(zoom->isVisible());

    QTest::mouseDClick(hijo<QLabel>("LblComentario"), Qt::LeftButton);
    EXPECT_EQ(
        hijo<QPlainTextEdit>("TxtComenActEdoAsunto")->toPlainText(), QStringLiteral("Sin comentarios de conclusión."));
}

VELTA_EN_AMBOS_MOTORES(Despliegue);

} // namespace
