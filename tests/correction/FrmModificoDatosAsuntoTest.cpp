#include "PantallaDeCorreccion.h"

#include "app/CorrectorOrtografico.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "db/Fechas.h"
#include "platform/DialogoOrtografia.h"
#include "shell/FrmInicial.h"
#include "support/AsuntosDePrueba.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

using Icono = Prompts::Icono;

QString advertencia(bool concluido)
{
    return concluido
        ? QStringLiteral(
            "¡Advertencia:! \r\rEl asunto YA está CONCLUIDO.\r\rYA NO es posible hacerle cambios al asunto, a menos que"
            " haga lo siguiente:\r\r1) Reestablecer el asunto (pero se eliminará todo el seguimiento que ya tiene)\r"
            "2) Turnarlo nuevamente para iniciar desde el principio e\r3) Informar a la(s) persona(s) o áreas"
            " involucrada(s) en ésta asunto para darle nuevamente seguimiento.")
        : QStringLiteral(
            "¡Advertencia:! \r\rEl asunto YA está en seguimiento.\r\rPuede modificar cualquier dato de esta pantalla"
            " pero, si desea realizar cambios al acuerdo, es necesario:\r\r1) Reestablecer el asunto (se eliminará"
            " todo el seguimiento que ya tiene el asunto)\r2) Turnarlo nuevamente para iniciar desde el principio e\r"
            "3) Informar a la(s) persona(s) o áreas involucrada(s) en ésta asunto para darle nuevamente"
            " seguimiento.");
}

QString hoyTexto()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList elementos(const QComboBox *combo)
{
    QStringList r;
    for (int i = 0; i < combo->count(); ++i)
        r << combo->itemText(i);
    return r;
}

class FrmModificoDatosAsuntoTest : public PantallaDeCorreccion {
protected:
    QString ct() const { return hijo<QLineEdit>("MskCCT")->displayText().trimmed(); }
};

// Guards against the screen opening with a button enabled, the wrong lists or list texts, a close path other
// than "&Cerrar", or its menu item left without it.
TEST_P(FrmModificoDatosAsuntoTest, AlAbrir)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Modificación de datos del asunto"));
    EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(lista("CboAnio")->Text(), QString::number(QDate::currentDate().year()));
    for (const char *boton : {"CmdGuardar", "CmdTurnar", "CmdDarSeguimiento", "CmdDatosAcuerdo", "CmdDatosSeguimiento"})
        EXPECT_FALSE(habilitado(boton)) << boton;
    EXPECT_TRUE(folioPredeterminado());
    EXPECT_EQ(foco(), QStringLiteral("TxtFolio"));
    for (const char *f : {"DtpFechaEmision", "DtpFechaRecepcion", "DtpFechaCaptura"})
        EXPECT_EQ(fecha(f)->text(), hoyTexto()) << f;
    EXPECT_EQ(elementos(combo("CboTipoDocto")), QStringList({"01 Circular", "02 OFICIO"}));
    EXPECT_EQ(elementos(combo("CboCategoriaAsunto")), QStringList({"01 PETICIONES", "06 OTROS"}));
    EXPECT_EQ(elementos(combo("CboOrigenDocto")), QStringList({"01 ESCUELA", "26 OTRO"}));
    EXPECT_EQ(elementos(combo("CboEstadoInteresado")), QStringList({"KX ESTADO LOCAL", "KY OTRO ESTADO"}));
    EXPECT_EQ(elementos(combo("CboMunicipiosuscriptor")),
        QStringList({"CAPITAL - 087", "NORTE - 010", "SIN MUNICIPIO - 000"}));
    EXPECT_EQ(
        elementos(suscriptor()), QStringList({"ANA PÉREZ", "JOSÉ ÁLVAREZ", "LUIS GÓMEZ", "MARTA SOL", "ZOE RÍOS"}));
    EXPECT_EQ(hijo<QLabel>("LblOrtografia")->text(), QStringLiteral("[F7] = Verificar la ortografía."));
    EXPECT_FALSE(hijo<QLabel>("LblOrtografia")->isVisible());
    EXPECT_EQ(hijo<QLabel>("LblF3")->toolTip(), QStringLiteral("Pegar datos del suscriptor"));

    QTest::keyClick(forma.get(), Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(
        FrmInicial::pantallaDe(QStringLiteral("MnuModificaDatosAsunto")), QStringLiteral("FrmModificoDatosAsunto"));
    EXPECT_TRUE(prompts().vacio());
}

// Guards against a field shown from the wrong column, a list item chosen by its text instead of its key, a
// stored subscriber completed to another name, the capture time lost, the work centre's name missing, or the
// folio box's hints left out.
TEST_P(FrmModificoDatosAsuntoTest, CargaMuestraElAsunto)
{
    QStatusBar barra;
    s->sesion().BarraEstado = &barra;
    ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
    ASSERT_TRUE(enfoca(hijo("TxtFolio")));
    EXPECT_EQ(barra.currentMessage(),
        QStringLiteral("Proporcione un folio y presione <ENTER> para recuperar los datos del asunto."));
    escribeFolio(QStringLiteral("00001"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(prompts().vacio());
    EXPECT_EQ(barra.currentMessage(), QStringLiteral("Modifique los datos y haga clic en guardar para almacenarlos."));
    ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
    EXPECT_EQ(barra.currentMessage(), QString());
    EXPECT_EQ(forma->claveCargada(), (ClaveAsunto{"00001", "2026", "001"}));

    const std::pair<const char *, QString> campos[] = {
        {"CboTipoDocto", QStringLiteral("01 Circular")},
        {"TxtReferencia", QStringLiteral("REF-00001")},
        {"CboCategoriaAsunto", QStringLiteral("01 PETICIONES")},
        {"CboTipoAsunto", QStringLiteral("02 CAMBIOS")},
        {"CboOrigenDocto", QStringLiteral("01 ESCUELA")},
        {"CboSuscriptor", QStringLiteral("ANA")},
        {"CboCargoSuscriptor", QStringLiteral("DIRECTOR")},
        {"CboDependenciaSuscriptor", QStringLiteral("ESCUELA 5")},
        {"CboMunicipiosuscriptor", QStringLiteral("NORTE - 010")},
        {"CboLocalidadSuscriptor", QStringLiteral("PUEBLO - 0002")},
        {"TxtNombreInteresado", QStringLiteral("MARÍA RUIZ")},
        {"TxtDomicilioInteresado", QStringLiteral("CALLE 3")},
        {"TxtColoniaInteresado", QStringLiteral("CENTRO")},
        {"TxtCPInteresado", QStringLiteral("29000")},
        {"CboMunicipioInteresado", QStringLiteral("CAPITAL - 087")},
        {"CboLocalidadInteresado", QStringLiteral("CAPITAL - 0001")},
        {"CboEstadoInteresado", QStringLiteral("KX ESTADO LOCAL")},
    };
    for (const auto &[nombre, valor] : campos)
        EXPECT_EQ(texto(nombre), valor) << nombre;
    EXPECT_EQ(genero(), QStringLiteral("M"));
    EXPECT_EQ(fecha("DtpFechaEmision")->date(), QDate(2026, 3, 2));
    EXPECT_EQ(fecha("DtpFechaRecepcion")->date(), QDate(2026, 3, 4));
    EXPECT_EQ(fecha("DtpFechaCaptura")->dateTime(), QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    EXPECT_EQ(ct(), QStringLiteral("25DPR0001A"));
    EXPECT_EQ(hijo<QLabel>("LblNombreCCT")->text(), QStringLiteral("ESCUELA PRIMARIA BENITO JUÁREZ"));
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->text(), QStringLiteral("DG"));
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->toolTip(), QStringLiteral("DIRECCIÓN GENERAL"));
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("SOLICITA 00001"));
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtObsAdicionalDelAsunto")->toPlainText(), QStringLiteral("OBS 00001"));
    EXPECT_EQ(forma->vEstadoActual, QStringLiteral("CAPTURADO"));
    EXPECT_TRUE(habilitado("CmdGuardar"));
    EXPECT_TRUE(habilitado("CmdTurnar"));
    EXPECT_TRUE(folioPredeterminado());

    // A matter without a work centre shows an empty box and name.
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    carga(QStringLiteral("00002"));
    EXPECT_EQ(ct(), QString());
    EXPECT_EQ(hijo<QLabel>("LblNombreCCT")->text(), QString());
    EXPECT_EQ(texto("CboSuscriptor"), QStringLiteral("JUAN LÓPEZ"));
    EXPECT_EQ(texto("CboMunicipiosuscriptor"), QStringLiteral("CAPITAL - 087"));
}

// Guards against a folio padded or found in another area or year, a failed load leaving the previous matter's
// buttons or key behind, or the screen not cleared.
TEST_P(FrmModificoDatosAsuntoTest, FolioQueNoExiste)
{
    for (const auto &caso : foliosQueNoExisten()) {
        SCOPED_TRACE(caso.caso);
        carga(QStringLiteral("00001"));
        ASSERT_TRUE(habilitado("CmdTurnar"));
        prompts().limpia();
        carga(caso.folio, caso.anio);
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(prompts().ultimo().texto, QStringLiteral("Prueba\r\rEl folio no existe"));
        EXPECT_EQ(prompts().ultimo().titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(prompts().ultimo().icono, Icono::Informativo);
        for (const char *boton : {"CmdGuardar", "CmdTurnar", "CmdDarSeguimiento", "CmdDatosAcuerdo"})
            EXPECT_FALSE(habilitado(boton)) << boton;
        EXPECT_TRUE(folioPredeterminado());
        EXPECT_EQ(foco(), QStringLiteral("TxtFolio"));
        EXPECT_EQ(texto("TxtFolio"), caso.folio);
        for (const char *campo : {"TxtReferencia", "CboTipoDocto", "CboSuscriptor", "TxtNombreInteresado",
                 "CboMunicipiosuscriptor", "CboEstadoInteresado"})
            EXPECT_EQ(texto(campo), QString()) << campo;
        EXPECT_EQ(ct(), QString());
        EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->text(), QString());
        EXPECT_TRUE(forma->claveCargada().vacia());
        clic("CmdDarSeguimiento");
        EXPECT_TRUE(traspasos.empty());
    }
}

// Guards against a gating cell out of place: by follow-up status and role (compared exactly), the enabled
// buttons, whether "..." stays the default button, the warning and where the focus goes.
TEST_P(FrmModificoDatosAsuntoTest, CompuertaPorEstatusYRol)
{
    const std::vector<AsuntoEnEstatus> estatus = {
        {"00011", QStringLiteral("PARATURNAR"), QStringLiteral("CAPTURADO")},
        {"00012", QStringLiteral("TURNADOA"), QStringLiteral("ENTRAMITE")},
        {"00013", QStringLiteral("ACEPTADO"), QStringLiteral("ENTRAMITE")},
        {"00014", QStringLiteral("CONRESPUESTA"), QStringLiteral("ENTRAMITE")},
        {"00015", QStringLiteral("CONCLUIDOA"), QStringLiteral("CONCLUIDO")},
        {"00016", QStringLiteral("CONCLUIDOC"), QStringLiteral("CONCLUIDO")},
    };
    insertaEnEstatus(estatus);
    for (const QString rol : {"rol01", "rol02", "rol04", "rol03", "rol06", "ROL01"}) {
        s->sesion().ClaveRol = rol;
        const bool turna = rol == "rol01" || rol == "rol02" || rol == "rol04";
        // Each role from "..." as the default button; a load that does not take it off leaves it as it was.
        clic("CmdCancelar");
        bool predeterminado = true;
        for (const auto &e : estatus) {
            SCOPED_TRACE((rol + " " + e.segui).toStdString());
            prompts().limpia();
            escribeFolio(QString::fromLatin1(e.folio));
            tecla(Qt::Key_Return);
            const bool paraTurnar = e.segui == "PARATURNAR";
            const bool turnado = e.segui == "TURNADOA";
            const bool adelante = !paraTurnar && !turnado;
            const bool concluido = e.asunto == "CONCLUIDO";
            EXPECT_EQ(habilitado("CmdTurnar"), paraTurnar && turna);
            EXPECT_EQ(habilitado("CmdDarSeguimiento"), (turnado && turna) || adelante);
            EXPECT_EQ(habilitado("CmdDatosAcuerdo"), turnado && turna);
            EXPECT_FALSE(habilitado("CmdDatosSeguimiento"));
            EXPECT_EQ(habilitado("CmdGuardar"), !concluido);
            predeterminado = predeterminado && !(turnado && turna);
            EXPECT_EQ(folioPredeterminado(), predeterminado);
            EXPECT_EQ(foco(), turnado && turna ? QStringLiteral("TxtReferencia") : QStringLiteral("TxtFolio"));
            EXPECT_EQ(forma->vIndicacion, turnado && turna ? QStringLiteral("ATENDER") : QString());
            if (adelante) {
                ASSERT_EQ(prompts().mostrados().size(), 1u);
                EXPECT_EQ(prompts().ultimo().texto, advertencia(concluido));
                EXPECT_EQ(prompts().ultimo().icono, Icono::Informativo);
            } else {
                EXPECT_TRUE(prompts().vacio());
            }
        }
    }
}

// Guards against a save writing the screen's data over another matter: a year or folio changed after the load,
// or a folio whose load failed; routing then goes to the folio and year typed.
TEST_P(FrmModificoDatosAsuntoTest, SoloSeGuardaElAsuntoCargado)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2025"), QStringLiteral("001"));
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    const std::pair<QString, QString> otros[]
        = {{QStringLiteral("00001"), QStringLiteral("2025")}, {QStringLiteral("00002"), QStringLiteral("2026")}};
    for (const auto &[folio, anio] : otros) {
        SCOPED_TRACE((folio + "/" + anio).toStdString());
        carga(QStringLiteral("00001"));
        escribe("TxtNombreInteresado", QStringLiteral("OTRO NOMBRE"));
        escribeFolio(folio, anio);
        prompts().limpia();
        guarda();
        EXPECT_EQ(prompts().textos(), QStringList{NoCorresponde});
        EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
        EXPECT_TRUE(habilitado("CmdGuardar"));
        for (const auto &[f, a] : {std::pair{QStringLiteral("00001"), QStringLiteral("2026")}, otros[0], otros[1]})
            EXPECT_TRUE(asunto(f, a).isNull(QStringLiteral("TipoOperacion"))) << f.toStdString();
        // Routing, unlike the save, is handed the folio and year the boxes hold, for the user to look up there.
        clic("CmdTurnar");
        ASSERT_EQ(traspasos.size(), 1u);
        EXPECT_EQ(traspasos.back().clave, (ClaveAsunto{folio, anio, QStringLiteral("001")}));
        traspasos.clear();
    }
    // A failed load after a good one leaves nothing to save or hand over.
    carga(QStringLiteral("00001"));
    carga(QStringLiteral("00009"));
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_FALSE(habilitado("CmdTurnar"));
    EXPECT_TRUE(asunto(QStringLiteral("00001")).isNull(QStringLiteral("TipoOperacion")));
}

// Guards against a list keeping the previous matter's item when the loaded key has none (the save would store
// that item), and a matter with a missing key being hidden.
TEST_P(FrmModificoDatosAsuntoTest, ClaveSinElementoDejaLaListaVacia)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveEstadoRepublica"), QVariant(QMetaType::fromType<QString>())},
            {QStringLiteral("CveOrigenDocto"), QVariant(QMetaType::fromType<QString>())},
            {QStringLiteral("CveMuniSuscriptor"), QVariant(QMetaType::fromType<QString>())},
            {QStringLiteral("CveLocaSuscriptor"), QVariant(QMetaType::fromType<QString>())}});
    carga(QStringLiteral("00001"));
    ASSERT_EQ(texto("CboEstadoInteresado"), QStringLiteral("KX ESTADO LOCAL"));
    carga(QStringLiteral("00003"));
    EXPECT_TRUE(prompts().vacio());
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("MARÍA RUIZ"));
    for (const char *l : {"CboEstadoInteresado", "CboOrigenDocto", "CboMunicipiosuscriptor", "CboLocalidadSuscriptor"})
        EXPECT_EQ(texto(l), QString()) << l;
    guarda();
    EXPECT_EQ(prompts().textos(), QStringList{NoEsPosible + "Falta seleccionar el origen del documento. :("});
}

// Guards against a check out of its order or text, blanks counted as empty, the reference's "S/R" missing or
// written too late, and a refused save writing anything.
TEST_P(FrmModificoDatosAsuntoTest, RevisionesAntesDeGuardar)
{
    const QDate recepcion(2026, 3, 4);
    const QVariant nulo(QMetaType::fromType<QString>());
    insertaAsuntoCapturado(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveMuniSuscriptor"), nulo}, {QStringLiteral("CveLocaSuscriptor"), nulo}});
    insertaAsuntoCapturado(c(), QStringLiteral("00004"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveEstadoRepublica"), QStringLiteral("KY")}, {QStringLiteral("CveMuniInteresado"), nulo},
            {QStringLiteral("CveLocaInteresado"), nulo}});
    const struct {
        const char *caso;
        std::function<void()> cambia;
        QString mensaje; // empty: saved
        QString referencia; // the reference box afterwards
        // A municipality left empty takes "SIN MUNICIPIO" and its locality: only a matter stored without the pair
        // shows it empty.
        QString folio = QStringLiteral("00001");
    } casos[] = {
        {"folio borrado", [&] { escribe("TxtFolio", QString()); },
            QStringLiteral("No es posible actualizar porque el folio ha sido borrado, debe proporcionar nuevamente el"
                           " folio y volver a corregir el registro."),
            QString()},
        {"sin tipo de asunto", [&] { vacia("CboCategoriaAsunto"); },
            NoEsPosible + " Es necesario seleccionar el tipo y el contexto del asunto :(", "REF-00001"},
        {"sin contexto", [&] { vacia("CboTipoAsunto"); },
            NoEsPosible + " Es necesario seleccionar el tipo y el contexto del asunto :(", "REF-00001"},
        {"sin tipo de documento",
            [&] {
                vacia("CboTipoDocto");
                escribe("TxtReferencia", QString());
            },
            NoEsPosible + "Falta seleccionar el tipo de documento. :(", QString()},
        {"sin origen", [&] { vacia("CboOrigenDocto"); }, NoEsPosible + "Falta seleccionar el origen del documento. :(",
            "REF-00001"},
        {"emisión después de la recepción, sin referencia",
            [&] {
                escribe("TxtReferencia", QString());
                eligeDia("DtpFechaEmision", recepcion.addDays(1));
            },
            NoEsPosible + "La fecha de emisión no puede ser mayor a la fecha de recepcion. :(", "S/R"},
        {"sin suscriptor", [&] { escribeEn(suscriptor(), QString()); },
            NoEsPosible + "Falta el nombre del suscriptor. :(", "REF-00001"},
        {"sin municipio del suscriptor", [] {},
            NoEsPosible + "Es necesario seleccionar el municipio y localidad del suscriptor. :(", "REF-00003",
            QStringLiteral("00003")},
        {"sin localidad del suscriptor", [&] { vacia("CboLocalidadSuscriptor"); },
            NoEsPosible + "Es necesario seleccionar el municipio y localidad del suscriptor. :(", "REF-00001"},
        {"sin interesado", [&] { escribe("TxtNombreInteresado", QString()); },
            NoEsPosible + "Falta el nombre del interesado. :(", "REF-00001"},
        {"sin estado", [&] { vacia("CboEstadoInteresado"); },
            NoEsPosible + "Falta seleccionar el estado del interesado. :(", "REF-00001"},
        {"otro estado sin municipio", [] {},
            NoEsPosible + "Es necesario seleccionar el municipio y localidad del interesado. :(", "REF-00004",
            QStringLiteral("00004")},
        {"sin localidad del interesado", [&] { vacia("CboLocalidadInteresado"); },
            NoEsPosible + "Es necesario seleccionar el municipio y localidad del interesado. :(", "REF-00001"},
        {"captura antes de la recepción", [&] { eligeDia("DtpFechaCaptura", recepcion.addDays(-1)); },
            QStringLiteral("No es posible almacenar el registro porque la fecha de captura no puede ser menor a la de"
                           " recepción, verifique."),
            "REF-00001"},
        {"sin resumen, con un clic en el género marcado",
            [&] {
                escribeEn(resumen(), QString());
                QTest::mouseClick(hijo<QAbstractButton>("OptGenero1"), Qt::LeftButton);
            },
            QString(), "REF-00001"},
        {"referencia vacía", [&] { escribe("TxtReferencia", QString()); }, QString(), "S/R"},
        {"blancos",
            [&] {
                escribe("TxtReferencia", QStringLiteral("   "));
                escribeEn(suscriptor(), QStringLiteral("  "));
                escribe("TxtNombreInteresado", QStringLiteral(" "));
            },
            QString(), "   "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        carga(caso.folio);
        caso.cambia();
        prompts().limpia();
        guarda();
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(texto("TxtReferencia"), caso.referencia);
        const QSqlRecord r = asunto(caso.folio);
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(prompts().ultimo().texto, caso.mensaje);
            EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
            EXPECT_TRUE(r.isNull(QStringLiteral("TipoOperacion")));
            continue;
        }
        EXPECT_EQ(prompts().ultimo().texto, Actualizado);
        EXPECT_EQ(r.value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("MA"));
        c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET TipoOperacion = NULL"));
        if (QLatin1String(caso.caso) == QLatin1String("blancos")) {
            for (const char *columna : {"ReferenciaAsunto", "NombreSuscriptor", "NombreInteresado"})
                EXPECT_EQ(r.value(QLatin1String(columna)).toString(), QString()) << columna;
        } else if (QLatin1String(caso.caso) == QLatin1String("sin resumen, con un clic en el género marcado")) {
            EXPECT_EQ(r.value(QStringLiteral("GeneroSuscriptor")).toString(), QStringLiteral("M"));
            EXPECT_EQ(r.value(QStringLiteral("ResumenAsunto")).toString(), QString());
        } else {
            EXPECT_EQ(r.value(QStringLiteral("ReferenciaAsunto")).toString(), QStringLiteral("S/R"));
        }
    }
    // The empty folio also clears the screen as "&Limpiar" does.
    carga(QStringLiteral("00001"));
    escribe("TxtFolio", QString());
    eligeDia("DtpFechaEmision", QDate(2020, 1, 1));
    guarda();
    EXPECT_EQ(texto("TxtNombreInteresado"), QString());
    EXPECT_EQ(fecha("DtpFechaEmision")->text(), hoyTexto());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_FALSE(habilitado("CmdTurnar"));
    EXPECT_TRUE(folioPredeterminado());
}

// Guards against a value sent to the wrong column, a column missed, the capture time lost, an empty work
// centre stored as a text, the status or another matter touched, or success reported before the write.
TEST_P(FrmModificoDatosAsuntoTest, GuardaLosDatosCorregidos)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("002"));
    carga(QStringLiteral("00001"));
    elige("CboTipoDocto", QStringLiteral("02"));
    escribe("TxtReferencia", QStringLiteral("OF. 9/2026"));
    elige("CboCategoriaAsunto", QStringLiteral("06"));
    elige("CboTipoAsunto", QStringLiteral("07"));
    elige("CboOrigenDocto", QStringLiteral("26"));
    eligeDia("DtpFechaEmision", QDate(2026, 3, 1));
    eligeDia("DtpFechaRecepcion", QDate(2026, 3, 3));
    eligeDia("DtpFechaCaptura", QDate(2026, 3, 5));
    eligeDeLaLista(suscriptor(), 1);
    eligeLugar("CmbMuniLocaSuscriptor", QStringLiteral("087"), QStringLiteral("0001"));
    escribe("TxtNombreInteresado", QStringLiteral("Pedro O'Brien"));
    escribe("TxtDomicilioInteresado", QStringLiteral("Reforma 12"));
    escribe("TxtColoniaInteresado", QStringLiteral("Norte"));
    escribe("TxtCPInteresado", QStringLiteral("01000"));
    elige("CboEstadoInteresado", QStringLiteral("KY"));
    eligeLugar("CmbMuniLocaInteresado", QStringLiteral("010"), QStringLiteral("0002"));
    escribe("MskCCT", QString());
    escribeEn(resumen(), QStringLiteral("Primera línea"));
    tecla(Qt::Key_Return);
    teclea(resumen(), QStringLiteral("Segunda línea"));
    escribe("TxtObsAdicionalDelAsunto", QStringLiteral("Nota"));
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(), QStringList{Actualizado});
    EXPECT_EQ(prompts().ultimo().icono, Icono::Informativo);
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_EQ(foco(), QStringLiteral("TxtFolio"));

    const QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::pair<const char *, QString> esperados[] = {
        {"CveTipoDocto", "02"},
        {"ReferenciaAsunto", "OF. 9/2026"},
        {"CveCatAsunto", "06"},
        {"CveTipoAsunto", "07"},
        {"CveOrigenDocto", "26"},
        {"NombreSuscriptor", "JOSÉ ÁLVAREZ"},
        {"CargoSuscriptor", "SUBDIRECTOR"},
        {"DependenciaSuscriptor", "UNIVERSIDAD DEL ESTADO"},
        {"GeneroSuscriptor", "H"},
        {"CveMuniSuscriptor", "087"},
        {"CveLocaSuscriptor", "0001"},
        {"NombreInteresado", "Pedro O'Brien"},
        {"CalleYNumInteresado", "Reforma 12"},
        {"ColoniaInteresado", "Norte"},
        {"CveMuniInteresado", "010"},
        {"CveLocaInteresado", "0002"},
        {"CveEstadoRepublica", "KY"},
        {"CPInteresado", "01000"},
        {"ResumenAsunto", "Primera línea\nSegunda línea"},
        {"ObsAdicionalDelAsunto", "Nota"},
        {"TipoOperacion", "MA"},
        {"CveUsuario", "prueba"},
        {"CveEstatusSegui", "PARATURNAR"},
        {"CveEstatusAsunto", "CAPTURADO"},
        {"MensajeSegui", "CAPTURADO"},
    };
    for (const auto &[columna, valor] : esperados)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString(), valor) << columna;
    EXPECT_TRUE(r.isNull(QStringLiteral("CT")));
    EXPECT_EQ(Fechas::desdeBD(r.value(QStringLiteral("FechaEmision"))), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(Fechas::desdeBD(r.value(QStringLiteral("FechaRecepcion"))), QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    EXPECT_EQ(
        Fechas::desdeBD(r.value(QStringLiteral("FechaEnvioALaUAS"))), QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    EXPECT_FALSE(r.isNull(QStringLiteral("FechaOperacion")));
    const auto otra = c().primerRegistro(QStringLiteral(
        "SELECT NombreInteresado, TipoOperacion FROM DetalleDelAsunto WHERE Folio = '00001' AND CveAreaEnt = '002'"));
    ASSERT_TRUE(otra.has_value());
    EXPECT_EQ(otra->value(0).toString(), QStringLiteral("MARÍA RUIZ"));
    EXPECT_TRUE(otra->isNull(1));
}

// Guards against a failed store reported as success or losing the screen's data, and a text longer than its
// column (F3 copies a 100-character post into an 80-character box) stored cut.
TEST_P(FrmModificoDatosAsuntoTest, FallasAlGuardar)
{
    carga(QStringLiteral("00001"));
    c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00001'"));
    prompts().limpia();
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.\r\r50001 ")));
    EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
    EXPECT_TRUE(habilitado("CmdGuardar"));
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("MARÍA RUIZ"));

    insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"));
    carga(QStringLiteral("00001"));
    escribe("CboCargoSuscriptor", QString(100, QLatin1Char('C')));
    ASSERT_TRUE(enfoca(hijo("TxtNombreInteresado")));
    tecla(Qt::Key_F3);
    EXPECT_EQ(texto("TxtDomicilioInteresado").size(), 100);
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(),
        QStringList{NoEsPosible
            + "El texto de \"Cargo o Domicilio:\" tiene 100 caracteres y solo caben 80;"
              " acórtelo, por favor. :("});
    EXPECT_TRUE(asunto(QStringLiteral("00001")).isNull(QStringLiteral("TipoOperacion")));
}

// Guards against a pick looked up in the wrong table (the third entry is the first external subscriber, whose
// key an official also has), the gender options left enabled after a pick or disabled for a free name, a loaded
// subscriber's stored post overwritten by tabbing through, and a name set by code completed.
TEST_P(FrmModificoDatosAsuntoTest, ListaDeSuscriptores)
{
    insertaAsuntoCapturado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("NombreSuscriptor"), QStringLiteral("LUIS GÓMEZ")},
            {QStringLiteral("CargoSuscriptor"), QStringLiteral("DIRECTOR DE LA ESCUELA")}});
    auto *masculino = hijo<QAbstractButton>("OptGenero0");
    auto *femenino = hijo<QAbstractButton>("OptGenero1");
    carga(QStringLiteral("00001"));
    // The stored name that begins "ANA PÉREZ" stays as stored; tabbing through keeps post and body.
    EXPECT_EQ(texto("CboSuscriptor"), QStringLiteral("ANA"));
    ASSERT_TRUE(enfoca(suscriptor()));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), QStringLiteral("CboCargoSuscriptor"));
    EXPECT_EQ(texto("CboCargoSuscriptor"), QStringLiteral("DIRECTOR"));
    EXPECT_EQ(texto("CboDependenciaSuscriptor"), QStringLiteral("ESCUELA 5"));
    EXPECT_TRUE(masculino->isEnabled() && femenino->isEnabled());

    const struct {
        int indice;
        const char *cargo;
        const char *dependencia;
        const char *genero;
    } picks[] = {
        {2, "PADRE DE FAMILIA", "PARTICULAR", "H"},
        {0, "DIRECTOR", "SECRETARÍA DE EDUCACIÓN", "M"},
        {1, "SUBDIRECTOR", "UNIVERSIDAD DEL ESTADO", "H"},
        {4, "VECINA", "COLONIA", "M"},
    };
    for (const auto &p : picks) {
        SCOPED_TRACE(p.indice);
        eligeDeLaLista(suscriptor(), p.indice);
        EXPECT_EQ(texto("CboCargoSuscriptor"), QString::fromUtf8(p.cargo));
        EXPECT_EQ(texto("CboDependenciaSuscriptor"), QString::fromUtf8(p.dependencia));
        EXPECT_EQ(genero(), QString::fromLatin1(p.genero));
        EXPECT_FALSE(masculino->isEnabled() || femenino->isEnabled());
    }

    // Typed, the name completes from the list and leaving it picks the entry.
    escribeEn(suscriptor(), QStringLiteral("mar"));
    EXPECT_EQ(texto("CboSuscriptor"), QStringLiteral("MARTA SOL"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("CboCargoSuscriptor"), QStringLiteral("MAESTRA"));
    // A name that differs from an entry in letter case is a free name: the gender is the clerk's to choose.
    escribe("CboCargoSuscriptor", QStringLiteral("CARGO PROPIO"));
    escribeSinCompletar(suscriptor(), QStringLiteral("Marta Sol"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("CboSuscriptor"), QStringLiteral("Marta Sol"));
    EXPECT_EQ(texto("CboCargoSuscriptor"), QStringLiteral("CARGO PROPIO"));
    EXPECT_TRUE(masculino->isEnabled() && femenino->isEnabled());

    // A loaded name equal to an entry is no pick either: its stored post stays.
    carga(QStringLiteral("00002"));
    ASSERT_TRUE(enfoca(suscriptor()));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(texto("CboCargoSuscriptor"), QStringLiteral("DIRECTOR DE LA ESCUELA"));
    guarda();
    const QSqlRecord r = asunto(QStringLiteral("00002"));
    EXPECT_EQ(r.value(QStringLiteral("NombreSuscriptor")).toString(), QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(r.value(QStringLiteral("CargoSuscriptor")).toString(), QStringLiteral("DIRECTOR DE LA ESCUELA"));
    carga(QStringLiteral("00001"));
    guarda();
    EXPECT_EQ(
        asunto(QStringLiteral("00001")).value(QStringLiteral("NombreSuscriptor")).toString(), QStringLiteral("ANA"));
}

// Guards against an unknown work centre kept in the box, a lookup of an empty box, or a known one's name missing.
TEST_P(FrmModificoDatosAsuntoTest, RevisionDelCentroDeTrabajo)
{
    carga(QStringLiteral("00001"));
    auto *caja = hijo<QLineEdit>("MskCCT");
    const struct {
        const char *tecleado;
        QString mensaje;
        QString nombre;
        QString queda;
    } casos[] = {
        {"25dpr9999z", QStringLiteral("La clave de CT: < 25DPR9999Z > no existe, verifica. :("), QString(), QString()},
        {"25dpr0001a", QString(), QStringLiteral("ESCUELA PRIMARIA BENITO JUÁREZ"), QStringLiteral("25DPR0001A")},
        {"", QString(), QString(), QString()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        hijo<QLabel>("LblNombreCCT")->setText(QStringLiteral("algo"));
        escribeEn(caja, QString::fromLatin1(caso.tecleado));
        prompts().limpia();
        tecla(Qt::Key_Tab);
        EXPECT_NE(foco(), QStringLiteral("MskCCT"));
        EXPECT_EQ(prompts().textos(), caso.mensaje.isEmpty() ? QStringList() : QStringList{caso.mensaje});
        EXPECT_EQ(hijo<QLabel>("LblNombreCCT")->text(), caso.nombre);
        EXPECT_EQ(ct(), caso.queda);
    }
}

// Guards against F3 copying from the wrong fields or without a subscriber, and the key's message box.
TEST_P(FrmModificoDatosAsuntoTest, F3PegaElSuscriptor)
{
    carga(QStringLiteral("00001"));
    escribeEn(suscriptor(), QString());
    ASSERT_TRUE(enfoca(hijo("TxtNombreInteresado")));
    prompts().limpia();
    tecla(Qt::Key_F3);
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique."));
    EXPECT_EQ(prompts().ultimo().icono, Icono::Ninguno);
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("MARÍA RUIZ"));

    escribeEn(suscriptor(), QStringLiteral("Libre"));
    ASSERT_TRUE(enfoca(hijo("TxtNombreInteresado")));
    tecla(Qt::Key_F3);
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("Libre"));
    EXPECT_EQ(texto("TxtDomicilioInteresado"), QStringLiteral("DIRECTOR"));
    EXPECT_EQ(texto("TxtColoniaInteresado"), QStringLiteral("ESCUELA 5"));
    EXPECT_EQ(prompts().mostrados().size(), 1u);
}

// Guards against a hand-over of the loaded matter instead of the folio the box holds, of an empty folio box, of
// a folio without its year or area, of the wrong agreement, in a mode other than the one in effect (or one the
// user's menus do not give), and the agreement button left on after a stored change.
TEST_P(FrmModificoDatosAsuntoTest, Traspasos)
{
    for (const QString &sql : {QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol02', 'TURNA')"),
             QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES"
                            " ('rol06', 'CONSULTA')"),
             QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuSeguimientoAsunto', 'Seguimiento')"),
             QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuSeguimientoConsulta', 'Consulta')"),
             QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol02', 'MnuSeguimientoAsunto')"),
             QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol06', 'MnuSeguimientoConsulta')"),
             QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                            "Activo) VALUES ('turna', '001', '000', '', 'TURNA', 'rol02', 'Turna', 'SI')"),
             QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                            "Activo) VALUES ('consulta', '001', '000', '', 'CONSULTA', 'rol06', 'Consulta', 'SI')")})
        c().ejecuta(sql);
    insertaAsuntoTurnado(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"));
    insertaAsuntoTurnado(c(), QStringLiteral("00004"), QStringLiteral("2026"), QStringLiteral("001"), {},
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")}});

    // "&Turnar" hands the folio the box holds, with the year and the area; an empty box hands nothing.
    carga(QStringLiteral("00001"));
    escribe("TxtFolio", QStringLiteral("00003"));
    clic("CmdTurnar");
    escribe("TxtFolio", QString());
    clic("CmdTurnar");
    ASSERT_EQ(traspasos.size(), 1u);
    EXPECT_EQ(traspasos[0].a, QStringLiteral("turnar"));
    EXPECT_EQ(traspasos[0].clave, (ClaveAsunto{"00003", "2026", "001"}));

    // The follow-up opens in the mode in effect (the screen was opened in "Turnar").
    carga(QStringLiteral("00003"));
    clic("CmdDarSeguimiento");
    acuerdoAlmacenado = false;
    clic("CmdDatosAcuerdo");
    EXPECT_TRUE(habilitado("CmdDatosAcuerdo"));
    acuerdoAlmacenado = true;
    ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
    clic("CmdDatosAcuerdo");
    EXPECT_FALSE(habilitado("CmdDatosAcuerdo"));
    EXPECT_EQ(foco(), QStringLiteral("TxtFolio"));
    ASSERT_EQ(traspasos.size(), 4u);
    EXPECT_EQ(traspasos[1].a, QStringLiteral("seguimiento"));
    EXPECT_EQ(traspasos[1].clave, (ClaveAsunto{"00003", "2026", "001"}));
    EXPECT_EQ(traspasos[1].modo, ModoSeguimiento::Turnar);
    EXPECT_EQ(traspasos[2].a, QStringLiteral("acuerdo"));
    EXPECT_EQ(traspasos[2].clave, (ClaveAsunto{"00003", "2026", "001"}));
    EXPECT_EQ(traspasos[2].entrega.CveInstruccionAsunto, QStringLiteral("C"));
    EXPECT_EQ(traspasos[2].entrega.CvePrioridadAsunto, QStringLiteral("1"));
    EXPECT_EQ(traspasos[2].entrega.Indicacion, QStringLiteral("ATENDER"));

    // The mode in effect where the user's menus give what it lets the user do; else, and before any mode is set,
    // the one they grant.
    const struct {
        const char *usuario, *rol;
        ModoSeguimiento enEfecto, abre;
    } modos[] = {
        {"prueba", "rol01", ModoSeguimiento::Ninguno, ModoSeguimiento::Seguimiento},
        {"prueba", "rol01", ModoSeguimiento::Consulta, ModoSeguimiento::Consulta},
        {"turna", "rol02", ModoSeguimiento::Ninguno, ModoSeguimiento::Seguimiento},
        {"turna", "rol02", ModoSeguimiento::Seguimiento, ModoSeguimiento::Seguimiento},
        {"consulta", "rol06", ModoSeguimiento::Consulta, ModoSeguimiento::Consulta},
        {"consulta", "rol06", ModoSeguimiento::Seguimiento, ModoSeguimiento::Consulta},
        {"consulta", "rol06", ModoSeguimiento::Turnar, ModoSeguimiento::Consulta},
    };
    for (const auto &m : modos) {
        SCOPED_TRACE(std::string(m.usuario) + " " + std::to_string(int(m.enEfecto)));
        s->sesion().CveUsuario = QString::fromLatin1(m.usuario);
        s->sesion().ClaveRol = QString::fromLatin1(m.rol);
        abre(m.enEfecto);
        traspasos.clear();
        carga(QStringLiteral("00004"));
        clic("CmdDarSeguimiento");
        ASSERT_EQ(traspasos.size(), 1u);
        EXPECT_EQ(traspasos[0].modo, m.abre);
    }

    // After "&Limpiar" "&Seguim." stays enabled and hands the folio the box holds; with the box empty, nothing.
    traspasos.clear();
    clic("CmdCancelar");
    EXPECT_TRUE(habilitado("CmdDarSeguimiento"));
    clic("CmdDarSeguimiento");
    escribeFolio(QStringLiteral("00007"), QStringLiteral("2025"));
    clic("CmdDarSeguimiento");
    escribe("TxtFolio", QString());
    clic("CmdDarSeguimiento");
    ASSERT_EQ(traspasos.size(), 2u);
    EXPECT_EQ(traspasos[0].clave, (ClaveAsunto{"00004", "2026", "001"}));
    EXPECT_EQ(traspasos[1].clave, (ClaveAsunto{"00007", "2025", "001"}));
    EXPECT_EQ(traspasos[1].modo, ModoSeguimiento::Consulta);
    // F4 opens the agenda.
    tecla(Qt::Key_F4);
    ASSERT_EQ(traspasos.size(), 3u);
    EXPECT_EQ(traspasos[2].a, QStringLiteral("agenda"));
}

// Guards against F7 not reaching the spell-check on the summary or losing its line breaks.
TEST_P(FrmModificoDatosAsuntoTest, F7RevisaLaOrtografiaDelResumen)
{
    carga(QStringLiteral("00001"));
    auto *corrector = resumen()->findChild<CorrectorOrtografico *>();
    ASSERT_NE(corrector, nullptr);
    corrector->opciones().ejecutaDialogo = [](DialogoOrtografia &d) {
        d.show();
        EXPECT_EQ(d.palabraActual(), QStringLiteral("escuala"));
        auto *cambiarA = d.findChild<QLineEdit *>(QStringLiteral("TxtCambiarA"));
        cambiarA->selectAll();
        QTest::keyClicks(cambiarA, QStringLiteral("escuela"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CmdCambiar")), Qt::LeftButton);
        return d.result();
    };
    escribeEn(resumen(), QStringLiteral("Solicita una plaza"));
    tecla(Qt::Key_Return);
    teclea(resumen(), QStringLiteral("para la escuala"));
    EXPECT_TRUE(hijo<QLabel>("LblOrtografia")->isVisible());
    prompts().limpia();
    tecla(Qt::Key_F7);
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Solicita una plaza\npara la escuela"));
    EXPECT_TRUE(prompts().vacio());
    EXPECT_FALSE(hijo("MensajeTemporal")->isVisible());
}

// Guards against a step of the check out of order, with the wrong text or focus, or a check made while a folio
// stands in the box.
TEST_P(FrmModificoDatosAsuntoTest, TodoTieneDatos)
{
    carga(QStringLiteral("00001"));
    prompts().limpia();
    EXPECT_EQ(forma->TodoTieneDatos(), QStringLiteral("SI"));
    clic("CmdCancelar");
    escribe("TxtFolio", QString());
    EXPECT_TRUE(prompts().vacio());
    const struct {
        QString mensaje;
        const char *foco;
        std::function<void()> completa;
    } pasos[] = {
        {QString(), "TxtReferencia", [] {}},
        {QStringLiteral("Selecciona el tipo de asunto."), "CboTipoAsunto",
            [&] {
                elige("CboCategoriaAsunto", QStringLiteral("01"));
                elige("CboTipoAsunto", QStringLiteral("01"));
                eligeDia("DtpFechaRecepcion", QDate::currentDate().addDays(-1));
            }},
        {QStringLiteral("La fecha de recepción no puede ser menor a la fecha de emisión"), "DtpFechaRecepcion",
            [&] { eligeDia("DtpFechaRecepcion", QDate::currentDate()); }},
        {QStringLiteral("Selecciona una localidad."), "CboLocalidadSuscriptor",
            [&] { eligeLugar("CmbMuniLocaSuscriptor", QStringLiteral("087"), QStringLiteral("0001")); }},
        {QStringLiteral("Debe proporcionar un nombre de interesado."), "TxtNombreInteresado",
            [&] { escribe("TxtNombreInteresado", QStringLiteral("ALGUIEN")); }},
        {QStringLiteral("Selecciona una localidad."), "CboLocalidadInteresado",
            [&] { eligeLugar("CmbMuniLocaInteresado", QStringLiteral("087"), QStringLiteral("0001")); }},
        {QStringLiteral("Debes introducir el asunto."), "RtbAsunto",
            [&] { escribeEn(resumen(), QStringLiteral("Algo")); }},
    };
    for (const auto &paso : pasos) {
        SCOPED_TRACE(paso.foco);
        prompts().limpia();
        EXPECT_EQ(forma->TodoTieneDatos(), QStringLiteral("NO"));
        QCoreApplication::processEvents();
        EXPECT_EQ(prompts().textos(), paso.mensaje.isEmpty() ? QStringList() : QStringList{paso.mensaje});
        if (!paso.mensaje.isEmpty()) {
            EXPECT_EQ(prompts().ultimo().icono, Icono::Informativo);
        }
        EXPECT_EQ(foco(), QString::fromLatin1(paso.foco));
        paso.completa();
    }
    EXPECT_EQ(texto("TxtReferencia"), QStringLiteral("S/R"));
    prompts().limpia();
    EXPECT_EQ(forma->TodoTieneDatos(), QStringLiteral("NO"));
    EXPECT_TRUE(prompts().vacio());
}

// Guards against the agenda's hand-over loading a matter, keeping the previous one's key or buttons, or losing
// the year; and against the reference's "S/R" while a folio stands in the box.
TEST_P(FrmModificoDatosAsuntoTest, AgendaLimpiaYEscribeElFolio)
{
    carga(QStringLiteral("00001"));
    forma->RecibeFolio(QStringLiteral("00002"), QStringLiteral("2025"));
    EXPECT_EQ(texto("TxtFolio"), QStringLiteral("00002"));
    EXPECT_EQ(lista("CboAnio")->Text(), QStringLiteral("2025"));
    EXPECT_EQ(texto("TxtNombreInteresado"), QString());
    EXPECT_TRUE(forma->claveCargada().vacia());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_FALSE(habilitado("CmdTurnar"));
    EXPECT_TRUE(folioPredeterminado());
    EXPECT_TRUE(prompts().vacio());
    forma->RecibeFolio(QStringLiteral("00001"));
    EXPECT_EQ(lista("CboAnio")->Text(), QStringLiteral("2025"));

    // Leaving an empty reference writes "S/R" only while the folio box is empty too.
    for (const QString &folio : {QStringLiteral("00001"), QString()}) {
        escribe("TxtFolio", folio);
        ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(texto("TxtReferencia"), folio.isEmpty() ? QStringLiteral("S/R") : QString());
    }
}

// Guards against a category pick leaving the previous category's types, or Enter pressing a focused button.
TEST_P(FrmModificoDatosAsuntoTest, CategoriaYEnter)
{
    carga(QStringLiteral("00001"));
    ASSERT_EQ(elementos(combo("CboTipoAsunto")), QStringList({"01 PLAZAS", "02 CAMBIOS"}));
    elige("CboCategoriaAsunto", QStringLiteral("06"));
    EXPECT_EQ(texto("CboTipoAsunto"), QString());
    EXPECT_EQ(elementos(combo("CboTipoAsunto")), QStringList({"07 VARIOS"}));

    // Enter in a field loads the matter again: its own category and types come back.
    ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
    tecla(Qt::Key_Return);
    EXPECT_EQ(texto("CboCategoriaAsunto"), QStringLiteral("01 PETICIONES"));
    EXPECT_EQ(texto("CboTipoAsunto"), QStringLiteral("02 CAMBIOS"));
    EXPECT_EQ(elementos(combo("CboTipoAsunto")), QStringList({"01 PLAZAS", "02 CAMBIOS"}));

    // After "&Cancelar" Enter in a field loads the folio typed.
    clic("CmdCancelar");
    escribe("TxtFolio", QStringLiteral("00001"));
    ASSERT_TRUE(enfoca(hijo("TxtNombreInteresado")));
    tecla(Qt::Key_Return);
    EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("MARÍA RUIZ"));
    // Enter on a focused button presses nothing.
    ASSERT_TRUE(enfoca(hijo("CmdTurnar")));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(traspasos.empty());
}

// Guards against Enter in a field keeping the clerk's unsaved edits while "..." is the default button, or
// loading the matter over them once a routed matter is loaded by a role that may hand it on (where Enter in the
// folio box still loads it).
TEST_P(FrmModificoDatosAsuntoTest, EnterEnLaReferenciaRecargaElAsunto)
{
    insertaEnEstatus({{"00012", QStringLiteral("TURNADOA"), QStringLiteral("ENTRAMITE")},
        {"00013", QStringLiteral("ACEPTADO"), QStringLiteral("ENTRAMITE")}});
    const struct {
        const char *rol;
        const char *folio;
        bool recarga;
    } casos[] = {
        {"rol06", "00001", true},
        {"rol01", "00001", true},
        {"rol06", "00012", true},
        {"rol01", "00012", false},
        {"rol02", "00012", false},
        {"rol04", "00012", false},
        {"rol01", "00013", true},
        {"rol06", "00013", true},
    };
    for (const auto &caso : casos) {
        const QString folio = QString::fromLatin1(caso.folio);
        SCOPED_TRACE((QString::fromLatin1(caso.rol) + " " + folio).toStdString());
        s->sesion().ClaveRol = QString::fromLatin1(caso.rol);
        clic("CmdCancelar");
        carga(folio);
        const QString guardada = QStringLiteral("REF-") + folio;
        ASSERT_EQ(texto("TxtReferencia"), guardada);
        prompts().limpia();
        escribe("TxtReferencia", QStringLiteral("EDITADA"));
        escribe("TxtNombreInteresado", QStringLiteral("OTRA PERSONA"));
        ASSERT_TRUE(enfoca(hijo("TxtReferencia")));
        tecla(Qt::Key_Return);
        EXPECT_EQ(texto("TxtReferencia"), caso.recarga ? guardada : QStringLiteral("EDITADA"));
        EXPECT_EQ(
            texto("TxtNombreInteresado"), caso.recarga ? QStringLiteral("MARÍA RUIZ") : QStringLiteral("OTRA PERSONA"));
        EXPECT_EQ(folioPredeterminado(), caso.recarga);
        // A matter in follow-up warns again at its reload.
        EXPECT_EQ(prompts().mostrados().size(), folio == QLatin1String("00013") ? 1u : 0u);
        if (caso.recarga)
            continue;
        // Enter in the folio box loads it all the same.
        ASSERT_TRUE(enfoca(hijo("TxtFolio")));
        tecla(Qt::Key_Return);
        EXPECT_EQ(texto("TxtReferencia"), guardada);
        EXPECT_EQ(texto("TxtNombreInteresado"), QStringLiteral("MARÍA RUIZ"));
    }
}

} // namespace

VELTA_EN_AMBOS_MOTORES(FrmModificoDatosAsuntoTest);
