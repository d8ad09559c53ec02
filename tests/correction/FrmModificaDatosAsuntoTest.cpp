#include "PantallaDeCorreccion.h"

#include "controls/CCT.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "correction/CompuertaDeCorreccion.h"
#include "correction/FrmModificaDatosAsunto.h"
#include "db/Fechas.h"
#include "shell/FrmInicial.h"
#include "support/AsuntosDePrueba.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

using Icono = Prompts::Icono;

// The trial correction screen over the correction fixture's data (the live screen it opens is closed).
class FrmModificaDatosAsuntoTest : public PantallaDeCorreccion {
protected:
    void SetUp() override
    {
        PantallaDeCorreccion::SetUp();
        if (IsSkipped())
            return;
        forma.reset();
        abrePrueba();
    }
    void abrePrueba()
    {
        prueba.reset();
        prueba = std::make_unique<FrmModificaDatosAsunto>(s->sesion());
        muestra(prueba.get());
    }
    QWidget *ventana() const override { return prueba.get(); }

    QComboBox *suscriptores() const { return hijo<QComboBox>("CmbSuscriptoresFrec"); }
    QString claveEstado() const { return lista("CmbEstado")->ClaveDerecha(2); }
    CmbMuniLoca *parInteresado() const { return hijo<CmbMuniLoca>("CmbMuniLocaInteresado"); }
    CmbMuniLoca *parSuscriptor() const { return hijo<CmbMuniLoca>("CmbMuniLocaSuscriptor"); }
    void eligeEstado(const QString &clave) { elige("CmbEstado", clave, true); }
    // Types the name and leaves the combo with Tab for the next field.
    void dejaSuscriptor(const QString &texto)
    {
        escribeEn(suscriptores(), texto);
        tecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), QStringLiteral("CmbCargoSuscriptor"));
    }
    // Empties the work centre's box and leaves it, which unlocks the state and the place it had locked.
    void borraCT()
    {
        escribe("MskCCT", QString());
        tecla(Qt::Key_Tab);
    }
    // Types the work centre's key and leaves the box, which looks it up.
    void escribeCT(const QString &clave)
    {
        escribe("MskCCT", clave);
        tecla(Qt::Key_Tab);
    }

    std::unique_ptr<FrmModificaDatosAsunto> prueba;
};

// Guards against the screen opening with a button enabled, the origin fields shown, a close box missing, or its
// menu item left without it.
TEST_P(FrmModificaDatosAsuntoTest, AlAbrir)
{
    EXPECT_EQ(prueba->windowTitle(), QStringLiteral("Modificación a Datos del Asunto"));
    EXPECT_TRUE(prueba->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(lista("CboAnio")->Text(), QString::number(QDate::currentDate().year()));
    for (const char *boton : {"CmdGuardar", "CmdTurnar", "CmdDarSeguimiento", "CmdDatosAcuerdo", "CmdDatosSeguimiento"})
        EXPECT_FALSE(habilitado(boton)) << boton;
    EXPECT_TRUE(folioPredeterminado());
    EXPECT_FALSE(hijo("CmbMuniLocaInteresado")->isVisible());
    EXPECT_FALSE(hijo("TxtOtroOrigen")->isVisible());
    EXPECT_FALSE(hijo("LblOrigen")->isVisible());
    EXPECT_FALSE(hijo("OptGenero0")->isEnabled());
    EXPECT_EQ(hijo<QLineEdit>("TxtNombreInteresado")->text(), QStringLiteral(" "));
    EXPECT_EQ(hijo<QAbstractButton>("CmdDarSeguimiento")->text(), QStringLiteral("&Dar Segui."));
    EXPECT_EQ(suscriptores()->count(), 5);
    EXPECT_EQ(lista("CmbTipoDocto")->ListCount(), 2);
    EXPECT_TRUE(lista("CmbTipoDocto")->Claves().contains(QStringLiteral("01")));
    EXPECT_EQ(
        FrmInicial::pantallaDe(QStringLiteral("MnuModificarDatosDeAsunto")), QStringLiteral("FrmModificaDatosAsunto"));
    EXPECT_TRUE(prompts().vacio());
}

// Guards against a field shown from the wrong column, the origin precedence broken (work centre first, then
// the home-state pair, then another state's free-text locality), the capture time lost, or a stored subscriber
// completed to a list entry.
TEST_P(FrmModificaDatosAsuntoTest, BusquedaMuestraElAsunto)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveEstadoRepublica"), QStringLiteral("KY")},
            {QStringLiteral("CveMuniInteresado"), QStringLiteral("000")},
            {QStringLiteral("CveLocaInteresado"), QStringLiteral("0000")},
            {QStringLiteral("OtraLocalidad"), QStringLiteral("SAN JUAN")},
            {QStringLiteral("TelInteresado"), QStringLiteral("555-1234")}});
    insertaAsuntoCapturado(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveMuniInteresado"), QStringLiteral("010")},
            {QStringLiteral("CveLocaInteresado"), QStringLiteral("0002")}});

    carga(QStringLiteral("00001"));
    EXPECT_EQ(prueba->claveCargada(), (ClaveAsunto{"00001", "2026", "001"}));
    EXPECT_EQ(lista("CmbTipoDocto")->ClaveDerecha(2), QStringLiteral("01"));
    EXPECT_EQ(hijo<CmbCatTipoAsunto>("CmbCatTipoAsuntos")->ClaveTipoAsunto(), QStringLiteral("02"));
    EXPECT_EQ(fecha("DtpFechaCaptura")->dateTime().time(), QTime(10, 30));
    EXPECT_EQ(suscriptores()->currentText(), QStringLiteral("ANA"));
    EXPECT_FALSE(hijo("CmbMuniLocaSuscriptor")->isEnabled());
    EXPECT_EQ(parSuscriptor()->ClaveMunicipio(), QStringLiteral("010"));
    // The work centre's place, not the stored one, and locked.
    EXPECT_EQ(hijo<CCT>("CCT1")->CveCCT(), QStringLiteral("25DPR0001A"));
    EXPECT_EQ(claveEstado(), QStringLiteral("KX"));
    EXPECT_FALSE(lista("CmbEstado")->isEnabled());
    EXPECT_TRUE(hijo("CmbMuniLocaInteresado")->isVisible());
    EXPECT_EQ(parInteresado()->ClaveMunicipio(), QStringLiteral("087"));
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->text().isEmpty(), false);
    EXPECT_EQ(prueba->vEstadoActual, QStringLiteral("CAPTURADO"));

    carga(QStringLiteral("00002"));
    EXPECT_EQ(claveEstado(), QStringLiteral("KY"));
    EXPECT_TRUE(lista("CmbEstado")->isEnabled());
    EXPECT_FALSE(hijo("CmbMuniLocaInteresado")->isVisible());
    EXPECT_TRUE(hijo("TxtOtroOrigen")->isVisible());
    EXPECT_EQ(texto("TxtOtroOrigen"), QStringLiteral("SAN JUAN"));
    EXPECT_EQ(texto("TxtTelInteresado"), QStringLiteral("555-1234"));
    EXPECT_EQ(hijo<CCT>("CCT1")->CveCCT(), QString());

    carga(QStringLiteral("00003"));
    EXPECT_EQ(claveEstado(), QStringLiteral("KX"));
    EXPECT_EQ(parInteresado()->ClaveMunicipio(), QStringLiteral("010"));
    EXPECT_EQ(parInteresado()->ClaveLocalidad(), QStringLiteral("0002"));
    EXPECT_FALSE(hijo("TxtOtroOrigen")->isVisible());
    EXPECT_EQ(prompts().textos(), QStringList());
}

// Guards against a lookup that pads the folio, finds another area's or year's matter, or leaves the buttons of
// the matter shown before enabled when it finds nothing.
TEST_P(FrmModificaDatosAsuntoTest, FolioQueNoExiste)
{
    std::vector<FolioBuscado> casos = foliosQueNoExisten();
    casos.push_back({"año escrito que no está en la lista", QStringLiteral("00001"), QStringLiteral("2031")});
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        carga(QStringLiteral("00001"));
        ASSERT_TRUE(habilitado("CmdGuardar"));
        const QDate recepcion = fecha("DtpFechaRecepcion")->date();
        prompts().limpia();
        carga(caso.folio, caso.anio);
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(prompts().ultimo().texto, QStringLiteral("Prueba\r\rEl folio no existe"));
        EXPECT_EQ(prompts().ultimo().icono, Icono::Informativo);
        for (const char *boton : {"CmdGuardar", "CmdTurnar", "CmdDarSeguimiento", "CmdDatosAcuerdo"})
            EXPECT_FALSE(habilitado(boton)) << boton;
        EXPECT_TRUE(folioPredeterminado());
        EXPECT_EQ(texto("TxtFolio"), caso.folio);
        EXPECT_EQ(lista("CboAnio")->Text(), caso.anio);
        EXPECT_EQ(texto("TxtNombreInteresado"), QString());
        EXPECT_EQ(suscriptores()->currentText(), QString());
        EXPECT_EQ(fecha("DtpFechaRecepcion")->date(), recepcion);
        EXPECT_TRUE(prueba->claveCargada().vacia());
    }
    // The year typed is used as typed.
    c().ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES ('2031', '2031')"));
    insertaAsuntoCapturado(c(), QStringLiteral("00007"), QStringLiteral("2031"), QStringLiteral("001"));
    prompts().limpia();
    carga(QStringLiteral("00007"), QStringLiteral("2031"));
    EXPECT_TRUE(prompts().vacio());
    EXPECT_EQ(prueba->claveCargada(), (ClaveAsunto{"00007", "2031", "001"}));
}

// Guards against the trial screen gating otherwise than the live one: by follow-up status and role, the enabled
// buttons, the agreement kept, the default button and the warning.
TEST_P(FrmModificaDatosAsuntoTest, CompuertaPorEstatusYRol)
{
    const std::vector<AsuntoEnEstatus> estatus = {
        {"00011", QStringLiteral("PARATURNAR"), QStringLiteral("CAPTURADO")},
        {"00012", QStringLiteral("TURNADOA"), QStringLiteral("ENTRAMITE")},
        {"00013", QStringLiteral("ACEPTADO"), QStringLiteral("ENTRAMITE")},
        {"00015", QStringLiteral("CONCLUIDOA"), QStringLiteral("CONCLUIDO")},
    };
    insertaEnEstatus(estatus);
    for (const QString rol : {"rol01", "rol04", "rol03"}) {
        s->sesion().ClaveRol = rol;
        const bool turna = rol != "rol03";
        for (const auto &e : estatus) {
            SCOPED_TRACE((rol + " " + e.segui).toStdString());
            prompts().limpia();
            carga(QString::fromLatin1(e.folio));
            const CompuertaDeCorreccion esperada = compuertaDeCorreccion(e.segui, e.asunto, rol);
            EXPECT_EQ(habilitado("CmdTurnar"), esperada.Turnar);
            EXPECT_EQ(habilitado("CmdDarSeguimiento"), esperada.DarSeguimiento);
            EXPECT_EQ(habilitado("CmdDatosAcuerdo"), esperada.DatosAcuerdo);
            EXPECT_FALSE(habilitado("CmdDatosSeguimiento"));
            EXPECT_EQ(habilitado("CmdGuardar"), e.asunto != "CONCLUIDO");
            const bool turnado = e.segui == "TURNADOA";
            EXPECT_EQ(habilitado("CmdDarSeguimiento"), (turnado && turna) || (!turnado && e.segui != "PARATURNAR"));
            // Only a routed matter loaded by a routing role takes "..." off the default.
            if (turnado && turna) {
                EXPECT_FALSE(folioPredeterminado());
                EXPECT_EQ(prueba->vIndicacion, QStringLiteral("ATENDER"));
            }
            if (esperada.Advertencia.isEmpty()) {
                EXPECT_TRUE(prompts().vacio());
            } else {
                ASSERT_EQ(prompts().mostrados().size(), 1u);
                EXPECT_TRUE(
                    prompts().ultimo().texto.startsWith(QStringLiteral("¡Advertencia:! \r\rEl asunto YA está ")));
                EXPECT_EQ(prompts().ultimo().texto, esperada.Advertencia);
            }
        }
    }
}

// Guards against the checks running out of their order or with other texts, the reference not defaulted before
// a later refusal, or a refused save writing anything.
TEST_P(FrmModificaDatosAsuntoTest, RevisionesEnSuOrden)
{
    using Cambio = std::function<void()>;
    const auto vacio = [this](const char *nombre) { return [this, nombre] { this->escribe(nombre, QString()); }; };
    // Left empty, the category takes its default; its context stays empty.
    const Cambio sinContexto = [this] { this->vacia("CmbTipoAsuntos"); };
    const Cambio sinTipoDocto = [this] { this->vacia("CmbTipoDocto"); };
    const Cambio sinOrigen = [this] { this->vacia("CmbOrigenDocto"); };
    const Cambio emisionTardia
        = [this] { this->eligeDia("DtpFechaEmision", this->fecha("DtpFechaRecepcion")->date().addDays(1)); };
    const Cambio sinEstado = [this] {
        borraCT();
        this->vacia("CmbEstado");
    };
    const Cambio sinLocalidad = [this] {
        borraCT();
        this->eligePorClave(
            this->parInteresado()->findChildren<CmbClaveDescrip *>().at(0), QStringLiteral("010"), true);
    };
    const Cambio sinSuscriptor = [this] { escribeEn(this->suscriptores(), QString()); };
    const Cambio capturaAntes = [this] {
        // Stored on the reception day at an earlier time than the reception: the boxes show only the days.
        this->c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET FechaRecepcion = ?, FechaEnvioALaUAS = ?"
                                         " WHERE Folio = '00001' AND Anio = '2026' AND CveAreaEnt = '001'"),
            {Fechas::paraBD(QDateTime(QDate(2026, 3, 4), QTime(12, 0))),
                Fechas::paraBD(QDateTime(QDate(2026, 3, 4), QTime(11, 0)))});
        this->carga(QStringLiteral("00001"));
        this->escribe("TxtReferencia", QString());
    };
    const struct {
        const char *caso;
        std::vector<Cambio> cambios;
        QString mensaje;
    } casos[] = {
        {"categoría antes que el folio", {sinContexto, vacio("TxtFolio")},
            NoEsPosible + " Es necesario seleccionar el tipo y el contexto del asunto :("},
        {"tipo de documento", {sinTipoDocto, sinOrigen}, NoEsPosible + "Falta seleccionar el tipo de documento. :("},
        {"origen", {sinOrigen, vacio("TxtReferencia"), emisionTardia},
            NoEsPosible + "Falta seleccionar el origen del documento. :("},
        {"emisión", {emisionTardia, vacio("TxtNombreInteresado")},
            NoEsPosible + "La fecha de emisión no puede ser mayor a la fecha de recepcion. :("},
        {"interesado", {vacio("TxtNombreInteresado"), sinEstado}, NoEsPosible + "Falta el nombre del interesado. :("},
        {"estado", {sinEstado, vacio("TxtFolio")}, NoEsPosible + "Falta seleccionar el estado del interesado. :("},
        {"localidad en KX", {sinLocalidad, vacio("TxtFolio")},
            NoEsPosible + "Falta seleccionar el municipio y/o localidad del interesado. :("},
        {"folio borrado", {vacio("TxtFolio"), sinSuscriptor},
            QStringLiteral("No es posible actualizar porque el folio ha sido borrado, debe proporcionar nuevamente el"
                           " folio y volver a corregir el registro.")},
        {"suscriptor", {capturaAntes, sinSuscriptor}, NoEsPosible + "Falta el nombre del suscriptor. :("},
        {"captura", {capturaAntes},
            QStringLiteral("No es posible almacenar el registro porque la fecha de captura no puede ser menor a la de"
                           " recepción, verifique.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        carga(QStringLiteral("00001"));
        escribe("TxtReferencia", QString());
        for (const Cambio &cambio : caso.cambios)
            cambio();
        prompts().limpia();
        guarda();
        EXPECT_EQ(prompts().textos(), QStringList{caso.mensaje});
        EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
        EXPECT_TRUE(asunto(QStringLiteral("00001")).isNull(QStringLiteral("TipoOperacion")));
        const bool limpia = std::string(caso.caso) == "folio borrado";
        EXPECT_EQ(habilitado("CmdGuardar"), !limpia);
        if (limpia) {
            EXPECT_EQ(texto("TxtNombreInteresado"), QString());
            EXPECT_TRUE(folioPredeterminado());
        }
        // The reference is defaulted once type and origin pass, even when a later check refuses.
        const bool pasoOrigen = std::string(caso.caso) != "categoría antes que el folio"
            && std::string(caso.caso) != "tipo de documento" && std::string(caso.caso) != "origen";
        if (!limpia) {
            EXPECT_EQ(texto("TxtReferencia"), pasoOrigen ? QStringLiteral("S/R") : QString());
        }
    }
}

// Guards against a column stored from the wrong field, the telephone or free-text locality not stored, an empty
// pair stored empty, the capture time lost, the operation or user missing, or a save after a success.
TEST_P(FrmModificaDatosAsuntoTest, GuardaLosDatosCorregidos)
{
    carga(QStringLiteral("00001"));
    // Another state: the free-text locality and the telephone.
    borraCT();
    eligeEstado(QStringLiteral("KY"));
    EXPECT_TRUE(hijo("TxtOtroOrigen")->isVisible());
    escribe("TxtOtroOrigen", QStringLiteral("SAN JUAN "));
    escribe("TxtTelInteresado", QStringLiteral("555 12 34"));
    escribe("TxtReferencia", QStringLiteral("  OF-9  "));
    escribe("TxtNombreInteresado", QStringLiteral("PEDRO"));
    // A subscriber typed by hand: post, body, gender and place emptied and unlocked.
    dejaSuscriptor(QStringLiteral("NUEVO SUSCRIPTOR"));
    EXPECT_TRUE(hijo("CmbMuniLocaSuscriptor")->isEnabled());
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QString());
    escribe("RtbAsunto", QStringLiteral(" NUEVO RESUMEN "));
    // A matter concluded meanwhile by another workstation: a plain data edit, the last writer wins.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusAsunto = 'CONCLUIDO' WHERE Folio = '00001'"));
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(), QStringList{Actualizado});
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_EQ(foco(), QStringLiteral("TxtFolio"));

    const QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::pair<const char *, QString> esperados[] = {
        {"ReferenciaAsunto", QStringLiteral("OF-9")},
        {"CveCatAsunto", QStringLiteral("01")},
        {"CveTipoAsunto", QStringLiteral("02")},
        {"CveTipoDocto", QStringLiteral("01")},
        {"CveOrigenDocto", QStringLiteral("01")},
        {"NombreSuscriptor", QStringLiteral("NUEVO SUSCRIPTOR")},
        {"CargoSuscriptor", QString()},
        {"GeneroSuscriptor", QStringLiteral("M")},
        {"CveMuniSuscriptor", QStringLiteral("000")},
        {"CveLocaSuscriptor", QStringLiteral("0000")},
        {"NombreInteresado", QStringLiteral("PEDRO")},
        {"CveEstadoRepublica", QStringLiteral("KY")},
        {"CveMuniInteresado", QStringLiteral("000")},
        {"CveLocaInteresado", QStringLiteral("0000")},
        {"OtraLocalidad", QStringLiteral("SAN JUAN ")},
        {"TelInteresado", QStringLiteral("555 12 34")},
        {"CPInteresado", QStringLiteral("29000")},
        {"ResumenAsunto", QStringLiteral("NUEVO RESUMEN")},
        {"TipoOperacion", QStringLiteral("MA")},
        {"CveUsuario", QStringLiteral("prueba")},
        {"CveEstatusAsunto", QStringLiteral("CONCLUIDO")},
    };
    for (const auto &[columna, valor] : esperados)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString().trimmed(), valor.trimmed()) << columna;
    EXPECT_EQ(r.value(QStringLiteral("OtraLocalidad")).toString(), QStringLiteral("SAN JUAN "));
    EXPECT_TRUE(r.isNull(QStringLiteral("CT")));
    EXPECT_EQ(
        Fechas::desdeBD(r.value(QStringLiteral("FechaEnvioALaUAS"))), QDateTime(QDate(2026, 3, 4), QTime(10, 30)));

    // Shown again as stored: the other state with its free-text locality.
    carga(QStringLiteral("00001"));
    EXPECT_EQ(claveEstado(), QStringLiteral("KY"));
    EXPECT_EQ(texto("TxtOtroOrigen"), QStringLiteral("SAN JUAN "));
}

// Guards against a save addressed to a folio or year typed after the lookup.
TEST_P(FrmModificaDatosAsuntoTest, SoloSeGuardaElAsuntoCargado)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    carga(QStringLiteral("00001"));
    escribe("TxtFolio", QStringLiteral("00002"));
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(), QStringList{NoCorresponde});
    EXPECT_TRUE(asunto(QStringLiteral("00001")).isNull(QStringLiteral("TipoOperacion")));
    EXPECT_TRUE(asunto(QStringLiteral("00002")).isNull(QStringLiteral("TipoOperacion")));
}

// Guards against a failed write reported as saved.
TEST_P(FrmModificaDatosAsuntoTest, FallaAlGuardar)
{
    carga(QStringLiteral("00001"));
    c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00001'"));
    prompts().limpia();
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.\r\r")));
    EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
    EXPECT_TRUE(habilitado("CmdGuardar"));
}

// Guards against hand-overs that lose the year or the area, or that run without a matter.
TEST_P(FrmModificaDatosAsuntoTest, Traspasos)
{
    insertaAsuntoTurnado(c(), QStringLiteral("00012"), QStringLiteral("2025"), QStringLiteral("001"), {},
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("TURNADOA")},
            {QStringLiteral("CveEstatusAsunto"), QStringLiteral("ENTRAMITE")}});
    carga(QStringLiteral("00001"));
    clic("CmdTurnar");
    ASSERT_EQ(traspasos.size(), 1u);
    EXPECT_EQ(traspasos.back().a, QStringLiteral("turnar"));
    EXPECT_EQ(traspasos.back().clave, (ClaveAsunto{"00001", "2026", "001"}));
    EXPECT_TRUE(prueba->ClicBotonTurnar);

    carga(QStringLiteral("00012"), QStringLiteral("2025"));
    clic("CmdDarSeguimiento");
    clic("CmdDatosAcuerdo");
    ASSERT_EQ(traspasos.size(), 3u);
    EXPECT_EQ(traspasos[1].a, QStringLiteral("seguimiento"));
    EXPECT_EQ(traspasos[1].clave, (ClaveAsunto{"00012", "2025", "001"}));
    EXPECT_TRUE(prueba->ClicBotonDarSeguimiento);
    EXPECT_EQ(traspasos[2].a, QStringLiteral("acuerdo"));
    EXPECT_EQ(traspasos[2].clave, (ClaveAsunto{"00012", "2025", "001"}));
    EXPECT_EQ(traspasos[2].entrega.Indicacion, QStringLiteral("ATENDER"));
    EXPECT_FALSE(habilitado("CmdDatosAcuerdo"));

    // F4 opens nothing here; an empty folio box hands nothing over.
    QTest::keyClick(hijo("TxtReferencia"), Qt::Key_F4);
    escribe("TxtFolio", QString());
    clic("CmdDarSeguimiento");
    EXPECT_EQ(traspasos.size(), 3u);
}

// Guards against the origin fields shown for the wrong state, the free-text locality kept across a state change
// or lost when the same state is picked again, and a work centre that does not lock the state.
TEST_P(FrmModificaDatosAsuntoTest, ReglasDelOrigen)
{
    carga(QStringLiteral("00001"));
    borraCT();
    eligeEstado(QStringLiteral("KY"));
    EXPECT_TRUE(hijo("TxtOtroOrigen")->isVisible());
    EXPECT_FALSE(hijo("CmbMuniLocaInteresado")->isVisible());
    EXPECT_EQ(parInteresado()->ClaveMunicipio(), QString());
    escribe("TxtOtroOrigen", QStringLiteral("SAN JUAN"));
    vacia("CmbEstado");
    eligeEstado(QStringLiteral("KY"));
    EXPECT_EQ(texto("TxtOtroOrigen"), QStringLiteral("SAN JUAN"));
    eligeEstado(QStringLiteral("KX"));
    EXPECT_TRUE(hijo("CmbMuniLocaInteresado")->isVisible());
    EXPECT_FALSE(hijo("TxtOtroOrigen")->isVisible());
    EXPECT_EQ(texto("TxtOtroOrigen"), QString());

    // A work centre found locks the state on "KX"; an unknown key typed afterwards unlocks it. Leaving the state
    // takes the focus to the other state's locality.
    eligeEstado(QStringLiteral("KY"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), QStringLiteral("TxtOtroOrigen"));
    escribeCT(QStringLiteral("25dpr0001a"));
    EXPECT_EQ(claveEstado(), QStringLiteral("KX"));
    EXPECT_FALSE(lista("CmbEstado")->isEnabled());
    EXPECT_FALSE(hijo("CmbMuniLocaInteresado")->isEnabled());
    EXPECT_EQ(parInteresado()->ClaveMunicipio(), QStringLiteral("087"));
    escribeCT(QStringLiteral("99xxx9999x"));
    EXPECT_TRUE(lista("CmbEstado")->isEnabled());
    EXPECT_TRUE(hijo("CmbMuniLocaInteresado")->isEnabled());
    EXPECT_EQ(claveEstado(), QStringLiteral("KX"));
}

// Guards against the subscriber list picking by a case-blind match, the official not winning over a subscriber
// of the same name, or leaving the name as loaded doing nothing: a subscriber on the list must get the catalogue's
// data back, and one typed by hand must get its gender and place unlocked so that they can be corrected.
TEST_P(FrmModificaDatosAsuntoTest, Suscriptores)
{
    c().ejecuta(QStringLiteral(
        "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, Genero, "
        "CveMunicipio, CveLocalidad) VALUES ('004', '001', 'JOSÉ ÁLVAREZ', 'OTRO CARGO',"
        " 'OTRA', 'SI', 'M', '010', '0002')"));
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("NombreSuscriptor"), QStringLiteral("MARTA SOL")},
            {QStringLiteral("CargoSuscriptor"), QStringLiteral("CARGO GUARDADO")},
            {QStringLiteral("GeneroSuscriptor"), QStringLiteral("H")},
            {QStringLiteral("CveMuniSuscriptor"), QStringLiteral("010")},
            {QStringLiteral("CveLocaSuscriptor"), QStringLiteral("0002")}});
    abrePrueba();
    const auto pasaPorElSuscriptor = [&] {
        ASSERT_TRUE(enfoca(suscriptores()));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), QStringLiteral("CmbCargoSuscriptor"));
    };

    // "ANA", typed by hand once, is not on the list: passing through it as loaded empties post, body and gender
    // and unlocks gender and place, and the name stays as stored.
    carga(QStringLiteral("00001"));
    EXPECT_FALSE(hijo("OptGenero0")->isEnabled());
    EXPECT_FALSE(hijo("CmbMuniLocaSuscriptor")->isEnabled());
    pasaPorElSuscriptor();
    EXPECT_EQ(suscriptores()->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QString());
    EXPECT_EQ(genero(), QString());
    EXPECT_TRUE(hijo("OptGenero0")->isEnabled());
    EXPECT_TRUE(hijo("CmbMuniLocaSuscriptor")->isEnabled());
    QTest::mouseClick(hijo<QAbstractButton>("OptGenero0"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(genero(), QStringLiteral("H"));

    // A subscriber on the list passed through as loaded takes the catalogue's post, gender and place again.
    carga(QStringLiteral("00002"));
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QStringLiteral("CARGO GUARDADO"));
    pasaPorElSuscriptor();
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QStringLiteral("MAESTRA"));
    EXPECT_EQ(genero(), QStringLiteral("M"));
    EXPECT_EQ(parSuscriptor()->ClaveMunicipio(), QStringLiteral("087"));
    EXPECT_FALSE(hijo("OptGenero0")->isEnabled());

    dejaSuscriptor(QStringLiteral("JOSÉ ÁLVAREZ"));
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(genero(), QStringLiteral("H"));
    EXPECT_FALSE(hijo("OptGenero0")->isEnabled());
    EXPECT_EQ(parSuscriptor()->ClaveMunicipio(), QStringLiteral("087"));

    escribeSinCompletar(suscriptores(), QStringLiteral("marta sol"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QString());
    EXPECT_EQ(genero(), QString());
    EXPECT_TRUE(hijo("OptGenero0")->isEnabled());
    EXPECT_TRUE(hijo("CmbMuniLocaSuscriptor")->isEnabled());

    dejaSuscriptor(QStringLiteral("MARTA SOL"));
    EXPECT_EQ(texto("CmbCargoSuscriptor"), QStringLiteral("MAESTRA"));
    EXPECT_EQ(genero(), QStringLiteral("M"));
    EXPECT_FALSE(hijo("CmbMuniLocaSuscriptor")->isEnabled());
}

// Guards against F3 copying without a subscriber, or not copying the three texts.
TEST_P(FrmModificaDatosAsuntoTest, F3PegaElSuscriptor)
{
    carga(QStringLiteral("00001"));
    ASSERT_TRUE(enfoca(hijo("TxtNombreInteresado")));
    tecla(Qt::Key_F3);
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("ANA"));
    EXPECT_EQ(texto("TxtDomicilioInteresado"), texto("CmbCargoSuscriptor"));
    escribeEn(suscriptores(), QString());
    escribe("TxtNombreInteresado", QStringLiteral("X"));
    prompts().limpia();
    tecla(Qt::Key_F3);
    EXPECT_EQ(prompts().textos(),
        QStringList{
            QStringLiteral("Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique.")});
    EXPECT_EQ(prompts().ultimo().icono, Icono::Ninguno);
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("X"));
}

} // namespace

VELTA_EN_AMBOS_MOTORES(FrmModificaDatosAsuntoTest);
