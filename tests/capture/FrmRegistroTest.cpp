#include "capture/FrmRegistro.h"
#include "app/Botones.h"
#include "app/CorrectorOrtografico.h"
#include "capture/PruebaDeCaptura.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "db/Fechas.h"
#include "platform/DialogoOrtografia.h"
#include "shell/FrmInicial.h"
#include "support/BannerDeEspera.h"
#include "support/Esperas.h"
#include "support/RelevoPostgres.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

class FrmRegistroTest : public PruebaDeCaptura {
protected:
    std::unique_ptr<QDialog> crea(Sesion &sesion) override { return std::make_unique<FrmRegistro>(sesion); }

    // What a store needs, written through the controls; the subscriber is typed.
    void llenaLoNecesario()
    {
        eligeTipoYOrigen();
        escribeEn(suscriptor(), QStringLiteral("LUIS GÓMEZ"));
        ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtNombre")));
        ASSERT_EQ(genero(), QStringLiteral("H"));
        for (const char *lugar : {"CmbMuniLocaSuscriptor", "CmbMuniLocaInteresado"})
            eligeLugar(lugar, QStringLiteral("087"), QStringLiteral("0001"));
        escribeEn(hijo<QLineEdit>("TxtNombre"), QStringLiteral("MARÍA NÚÑEZ"));
        escribeEn(resumen(), QStringLiteral("Solicita información."));
    }
};

// Guards against a field out of its place in the focus order, Enter breaking a line or pressing a button
// instead of moving on, and a typed matter stored with any field lost or misplaced.
TEST_P(FrmRegistroTest, CapturaConElTecladoYGuarda)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Captura de Asuntos"));
    EXPECT_EQ(foco(), QStringLiteral("TxtReferenciaAsunto"));
    // What to type at each stop before Enter; a null text types nothing.
    struct Parada {
        const char *control;
        const char *escrito;
    };
    const std::vector<Parada> paradas = {
        {"TxtReferenciaAsunto", "OF. 12/2026"},
        {"CmbCatTipoAsuntos.CmbCategoriaAsuntos", "PET"},
        {"CmbCatTipoAsuntos.CmbTipoAsuntos", "PLA"},
        {"CmbTipoDocto", "CIR"},
        {"CmbOrigenDocto", "ESC"},
        {"DTPFechaEmision", nullptr},
        {"DTPFechaRecepcion", nullptr},
        {"CmbSuscriptoresFrec", "JOS"}, // completed to JOSÉ ÁLVAREZ, looked up on leaving
        {"CmbCargoSuscriptor", nullptr},
        {"CmbDependenciaSuscriptor", nullptr},
        {"OptGenero0", nullptr},
        {"OptGenero1", nullptr},
        {"CmbMuniLocaSuscriptor.CmbMunicipios", "CAP"},
        {"CmbMuniLocaSuscriptor.CmbLocalidades", "CAP"},
        {"DatosInteresado.TxtNombre", "MARÍA LÓPEZ O'BRIEN"},
        {"DatosInteresado.TxtCalleyNumero", "REFORMA 12"},
        {"DatosInteresado.TxtColonia", "CENTRO"},
        {"DatosInteresado.CmbEstado", nullptr},
        {"DatosInteresado.MskCodigoPostal", "01000"},
        {"CmbMuniLocaInteresado.CmbMunicipios", "CAP"},
        {"CmbMuniLocaInteresado.CmbLocalidades", "CAP"},
        {"CCT.MskCCT", "25DPR0001A"},
        {"RTBAsunto", "Solicita una plaza para "},
        {"TxtObsAdicionalDelAsunto", "Llamar antes de turnar."},
        {"CmdCancelar", nullptr},
    };
    for (const Parada &p : paradas) {
        SCOPED_TRACE(p.control);
        ASSERT_EQ(foco(), QLatin1String(p.control));
        if (p.escrito)
            escribe(QString::fromUtf8(p.escrito));
        if (QLatin1String(p.control) == QLatin1String("RTBAsunto")) {
            EXPECT_TRUE(hijo("LblOrtografia")->isVisible());
            tecla(Qt::Key_F3); // appends the interested party's name
        }
        tecla(Qt::Key_Return);
    }
    ASSERT_EQ(foco(), QStringLiteral("CmdGuardar"));
    EXPECT_FALSE(hijo("LblOrtografia")->isVisible());
    EXPECT_EQ(cargo(), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(dependencia(), QStringLiteral("UNIVERSIDAD DEL ESTADO"));
    prompts().responde(Prompts::Respuesta::Si);
    tecla(Qt::Key_Space);
    ASSERT_EQ(prompts().textos(), QStringList({Pregunta}));
    EXPECT_EQ(folio(), QStringLiteral("00001"));
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));

    const QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::vector<std::pair<const char *, QString>> esperado = {
        {"ReferenciaAsunto", QStringLiteral("OF. 12/2026")},
        {"CveCatAsunto", QStringLiteral("01")},
        {"CveTipoAsunto", QStringLiteral("01")},
        {"CveTipoDocto", QStringLiteral("01")},
        {"CveOrigenDocto", QStringLiteral("01")},
        {"NombreSuscriptor", QStringLiteral("JOSÉ ÁLVAREZ")},
        {"CargoSuscriptor", QStringLiteral("SUBDIRECTOR")},
        {"DependenciaSuscriptor", QStringLiteral("UNIVERSIDAD DEL ESTADO")},
        {"GeneroSuscriptor", QStringLiteral("H")},
        {"CveMuniSuscriptor", QStringLiteral("087")},
        {"CveLocaSuscriptor", QStringLiteral("0001")},
        {"NombreInteresado", QStringLiteral("MARÍA LÓPEZ O'BRIEN")},
        {"CalleYNumInteresado", QStringLiteral("REFORMA 12")},
        {"ColoniaInteresado", QStringLiteral("CENTRO")},
        {"CveEstadoRepublica", QStringLiteral("KX")},
        {"CPInteresado", QStringLiteral("01000")},
        {"CveMuniInteresado", QStringLiteral("087")},
        {"CveLocaInteresado", QStringLiteral("0001")},
        {"CT", QStringLiteral("25DPR0001A")},
        {"ResumenAsunto", QStringLiteral("Solicita una plaza para MARÍA LÓPEZ O'BRIEN")},
        {"ObsAdicionalDelAsunto", QStringLiteral("Llamar antes de turnar.")},
        {"CveEstatusSegui", QStringLiteral("PARATURNAR")},
        {"CveEstatusAsunto", QStringLiteral("CAPTURADO")},
        {"TipoOperacion", QStringLiteral("AC")},
        {"CveUsuario", QStringLiteral("prueba")},
        {"UsuarioCaptura", QStringLiteral("prueba")},
    };
    for (const auto &[columna, valor] : esperado)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString(), valor) << columna;
    EXPECT_EQ(Fechas::desdeBD(r.value(QStringLiteral("FechaEmision"))), Fechas::inicioDelDia(QDate::currentDate()));
    EXPECT_EQ(Fechas::desdeBD(r.value(QStringLiteral("FechaRecepcion"))), Fechas::inicioDelDia(QDate::currentDate()));

    // The rest of the order: the reservation button, the font size, the close button; the locked folio is
    // skipped.
    for (const char *control : {"CmdRegVacio", "TamanioLetra", "CmdCerrar", "TxtReferenciaAsunto"}) {
        tecla(Qt::Key_Return);
        EXPECT_EQ(foco(), QLatin1String(control));
    }

    // Enter with a modifier moves on as well: the summary and the note never get a line break from it.
    const auto textoDe = [this](const char *caja) {
        if (auto *rico = qobject_cast<QTextEdit *>(hijo(caja)))
            return rico->toPlainText();
        return qobject_cast<QPlainTextEdit *>(hijo(caja))->toPlainText();
    };
    const Qt::KeyboardModifiers modificadores[]
        = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
    for (const Qt::KeyboardModifiers m : modificadores) {
        for (const auto &[caja, siguiente] : {std::pair{"RTBAsunto", "TxtObsAdicionalDelAsunto"},
                 std::pair{"TxtObsAdicionalDelAsunto", "CmdCancelar"}}) {
            hijo(caja)->setFocus();
            const QString antes = textoDe(caja);
            tecla(Qt::Key_Return, m);
            tecla(Qt::Key_Enter, m | Qt::KeypadModifier);
            EXPECT_EQ(textoDe(caja), antes) << caja;
            EXPECT_NE(foco(), QLatin1String(caja));
            hijo(caja)->setFocus();
            tecla(Qt::Key_Return, m);
            EXPECT_EQ(foco(), QLatin1String(siguiente)) << caja;
        }
    }
    EXPECT_TRUE(forma->isVisible());
    EXPECT_TRUE(prompts().sinRespuestasPendientes());
}

// Guards against a store that checks or writes anything when the clerk answers NO, and against the wrong
// question.
TEST_P(FrmRegistroTest, NoAlmacenaSiLaRespuestaEsNo)
{
    llenaLoNecesario();
    prompts().limpia();
    guarda(Prompts::Respuesta::No);
    ASSERT_EQ(prompts().textos(), QStringList({Pregunta}));
    EXPECT_EQ(prompts().ultimo().botones, Prompts::Botones::SiNo);
    EXPECT_TRUE(foliosGuardados().isEmpty());
    EXPECT_EQ(hijo<QLineEdit>("TxtReferenciaAsunto")->text(), QString()); // not even "S/R"
    EXPECT_EQ(folio(), QStringLiteral("     "));
    EXPECT_TRUE(mensaje().isEmpty());
}

// Guards against a refusal that is not shown, stores anyway, or writes "S/R" before the type and origin pass,
// and against "S/R" lost by a later refusal.
TEST_P(FrmRegistroTest, RechazoMuestraElMotivoYConservaSR)
{
    eligeClave(combo("CmbCatTipoAsuntos", "CmbCategoriaAsuntos"), QStringLiteral("01"));
    eligeClave(combo("CmbCatTipoAsuntos", "CmbTipoAsuntos"), QStringLiteral("01"));
    eligeClave(combo("CmbTipoDocto"), QStringLiteral("01"));
    guarda();
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No es posible guardar el registro.\r\rFalta seleccionar el origen del documento. :("));
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_EQ(hijo<QLineEdit>("TxtReferenciaAsunto")->text(), QString());

    eligeClave(combo("CmbOrigenDocto"), QStringLiteral("01"));
    for (int vez = 0; vez < 2; ++vez) {
        guarda();
        EXPECT_EQ(prompts().ultimo().texto,
            QStringLiteral("No es posible guardar el registro.\r\rFalta el nombre del suscriptor. :("));
        EXPECT_EQ(hijo<QLineEdit>("TxtReferenciaAsunto")->text(), QStringLiteral("S/R"));
    }
    EXPECT_TRUE(foliosGuardados().isEmpty());
    EXPECT_TRUE(folio().trimmed().isEmpty());
}

// Guards against a look-up by the wrong key list or index (officials first, then external subscribers), an
// external subscriber winning over the official of the same name, and a free name keeping another's data.
TEST_P(FrmRegistroTest, BuscaLosDatosDelSuscriptor)
{
    QStringList entradas;
    for (int i = 0; i < suscriptor()->count(); ++i)
        entradas << suscriptor()->itemText(i);
    ASSERT_EQ(entradas, QStringList({"ANA PÉREZ", "JOSÉ ÁLVAREZ", "ANA PÉREZ", "LUIS GÓMEZ"}));

    struct Caso {
        const char *que;
        std::function<void()> accion;
        QString nombre, cargo, dependencia, genero;
    };
    auto elige = [this](int i) { return [this, i] { eligeDeLaLista(suscriptor(), i); }; };
    auto tecleaYSale = [this](const QString &texto) {
        return [this, texto] {
            escribeEn(suscriptor(), texto);
            tecla(Qt::Key_Tab);
        };
    };
    const std::vector<Caso> casos = {
        {"official picked", elige(1), "JOSÉ ÁLVAREZ", "SUBDIRECTOR", "UNIVERSIDAD DEL ESTADO", "H"},
        {"external picked", elige(2), "ANA PÉREZ", "MAESTRA", "ESCUELA 5", "M"},
        {"last external picked", elige(3), "LUIS GÓMEZ", "PADRE DE FAMILIA", "PARTICULAR", "H"},
        {"typed name shared by an official and an external subscriber", tecleaYSale(QStringLiteral("ANA PÉREZ")),
            "ANA PÉREZ", "DIRECTOR", "SECRETARÍA DE EDUCACIÓN", "M"},
        {"completed name", tecleaYSale(QStringLiteral("LUIS")), "LUIS GÓMEZ", "PADRE DE FAMILIA", "PARTICULAR", "H"},
        {"free name", tecleaYSale(QStringLiteral("PEDRO NAVA")), "PEDRO NAVA", "", "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        // Another subscriber's data first, so that a look-up that does nothing shows.
        escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("ANTERIOR"));
        escribeEn(hijo<QComboBox>("CmbDependenciaSuscriptor"), QStringLiteral("ANTERIOR"));
        pulsa(hijo<QRadioButton>(caso.genero == QLatin1String("M") ? "OptGenero0" : "OptGenero1"));
        caso.accion();
        EXPECT_EQ(suscriptor()->currentText(), caso.nombre);
        EXPECT_EQ(cargo(), caso.cargo);
        EXPECT_EQ(dependencia(), caso.dependencia);
        EXPECT_EQ(genero(), caso.genero);
    }

    // Post typed after leaving a free name stays until the name is left again.
    ASSERT_TRUE(enfoca(hijo<QComboBox>("CmbCargoSuscriptor")));
    escribe(QStringLiteral("VECINO"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(cargo(), QStringLiteral("VECINO"));

    // A subscriber gone from the catalog since the screen opened leaves post, body and gender as they were.
    s->c().ejecuta(QStringLiteral("DELETE FROM SuscriptorFrecuente WHERE CveSuscriptorF = '002'"));
    escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("VECINO"));
    eligeDeLaLista(suscriptor(), 3);
    EXPECT_EQ(cargo(), QStringLiteral("VECINO"));
    EXPECT_TRUE(prompts().vacio());

    // A subscriber without a gender on file leaves the choice to the clerk rather than guessing one.
    s->c().ejecuta(QStringLiteral("UPDATE SuscriptorFrecuente SET Genero = NULL WHERE CveSuscriptorF = '001'"));
    pulsa(hijo<QRadioButton>("OptGenero0"));
    eligeDeLaLista(suscriptor(), 2);
    EXPECT_EQ(cargo(), QStringLiteral("MAESTRA"));
    EXPECT_EQ(genero(), QString());

    // A look-up the database fails says so and changes nothing.
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE SuscriptorFrecuente RENAME TO SuscriptorFrecuenteAparte"));
    eligeDeLaLista(suscriptor(), 1);
    eligeDeLaLista(suscriptor(), 2);
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(
        prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible obtener los datos del suscriptor.\r\r")));
    EXPECT_EQ(cargo(), QStringLiteral("SUBDIRECTOR"));
}

// Guards against leaving the subscriber's name without looking it up because its text did not change: every time
// the focus leaves it, an entry of that exact name is picked again (an official before an external subscriber of
// the same name) and any other name, none included, empties post and body and unsets the gender.
TEST_P(FrmRegistroTest, SalirDelSuscriptorSiempreLoBusca)
{
    struct Caso {
        const char *que;
        std::function<void()> antes; // leaves the name with the text it keeps
        QString nombre, cargo, dependencia, genero;
    };
    const auto tecleaYSale = [this](const QString &texto) {
        return [this, texto] {
            escribeEn(suscriptor(), texto);
            tecla(Qt::Key_Tab);
        };
    };
    const std::vector<Caso> casos = {
        {"empty name", [] {}, "", "", "", ""},
        {"official picked", [this] { eligeDeLaLista(suscriptor(), 1); }, "JOSÉ ÁLVAREZ", "SUBDIRECTOR",
            "UNIVERSIDAD DEL ESTADO", "H"},
        {"external picked whose name an official has", [this] { eligeDeLaLista(suscriptor(), 2); }, "ANA PÉREZ",
            "DIRECTOR", "SECRETARÍA DE EDUCACIÓN", "M"},
        {"completed name", tecleaYSale(QStringLiteral("LUIS")), "LUIS GÓMEZ", "PADRE DE FAMILIA", "PARTICULAR", "H"},
        {"free name", tecleaYSale(QStringLiteral("PEDRO NAVA")), "PEDRO NAVA", "", "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        escribeEn(suscriptor(), QString());
        caso.antes();
        // What the clerk types after the name, before passing through it again.
        escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("TECLEADO"));
        escribeEn(hijo<QComboBox>("CmbDependenciaSuscriptor"), QStringLiteral("TECLEADA"));
        pulsa(hijo<QRadioButton>(caso.genero == QLatin1String("H") ? "OptGenero1" : "OptGenero0"));
        pasaPorElSuscriptor();
        EXPECT_EQ(suscriptor()->currentText(), caso.nombre);
        EXPECT_EQ(cargo(), caso.cargo);
        EXPECT_EQ(dependencia(), caso.dependencia);
        EXPECT_EQ(genero(), caso.genero);
        EXPECT_EQ(foco(), QStringLiteral("CmbCargoSuscriptor"));
    }
    EXPECT_TRUE(prompts().vacio());
}

// Guards against F3 copying from the wrong fields, copying without a subscriber, starting the spell-check,
// or appending anywhere but at the end; and against F7 not reaching the spell-check with this screen's text.
TEST_P(FrmRegistroTest, TeclasF3YF7)
{
    auto *nombre = hijo<QLineEdit>("TxtNombre");
    ASSERT_TRUE(enfoca(nombre));
    tecla(Qt::Key_F3);
    EXPECT_EQ(prompts().textos(),
        QStringList({"Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique."}));
    EXPECT_EQ(nombre->text(), QString());

    eligeDeLaLista(suscriptor(), 1);
    ASSERT_TRUE(enfoca(nombre));
    tecla(Qt::Key_F3);
    EXPECT_EQ(nombre->text(), QStringLiteral("JOSÉ ÁLVAREZ"));
    EXPECT_EQ(hijo<QLineEdit>("TxtCalleyNumero")->text(), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(hijo<QLineEdit>("TxtColonia")->text(), QStringLiteral("UNIVERSIDAD DEL ESTADO"));

    escribeEn(resumen(), QStringLiteral("Pide audiencia"));
    tecla(Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(resumen()->textCursor().position(), 0);
    tecla(Qt::Key_F3);
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Pide audienciaJOSÉ ÁLVAREZ"));
    EXPECT_EQ(resumen()->textCursor().position(), resumen()->toPlainText().size());
    EXPECT_EQ(prompts().mostrados().size(), 1u);

    // F7 runs the spell-check with this screen's failure text; cancelled, the summary stays.
    auto *corrector = resumen()->findChild<CorrectorOrtografico *>();
    ASSERT_NE(corrector, nullptr);
    int dialogos = 0;
    corrector->opciones().ejecutaDialogo = [&](DialogoOrtografia &) {
        ++dialogos;
        return int(QDialog::Rejected);
    };
    escribeEn(resumen(), QStringLiteral("Pide audencia"));
    prompts().responde(Prompts::Respuesta::Aceptar);
    tecla(Qt::Key_F7);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(prompts().ultimo().texto, Ortografia::FallaFrmRegistro);
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Pide audencia"));
    EXPECT_FALSE(hijo("MensajeTemporal")->isVisible());

    // Back from another window (the spell-check's dialog), the summary keeps the clerk's place rather than a
    // selection the next key would replace, and the key legend stays.
    ASSERT_TRUE(resumen()->hasFocus());
    tecla(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        tecla(Qt::Key_Right);
    ASSERT_EQ(resumen()->textCursor().position(), 4);
    {
        QDialog otra;
        otra.show();
        otra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&otra, EsperaHolgadaMs));
    }
    forma->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(resumen()->hasFocus());
    EXPECT_FALSE(resumen()->textCursor().hasSelection());
    EXPECT_TRUE(hijo("LblOrtografia")->isVisible());
}

// Guards against "&Limpiar" clearing without asking, or clearing the last folio, its message or the font size,
// and against a field it leaves filled.
TEST_P(FrmRegistroTest, LimpiarConservaElUltimoFolio)
{
    llenaLoNecesario();
    escribeEn(hijo<QLineEdit>("TxtReferenciaAsunto"), QStringLiteral("OF. 1"));
    escribeEn(hijo<QPlainTextEdit>("TxtObsAdicionalDelAsunto"), QStringLiteral("Nota"));
    escribeEn(hijo<QDoubleSpinBox>("TamanioLetra"), QStringLiteral("14"));
    ASSERT_EQ(resumen()->font().pointSizeF(), 14);
    guarda();
    ASSERT_EQ(folio(), QStringLiteral("00001"));

    prompts().responde(Prompts::Respuesta::No);
    clic("CmdCancelar");
    EXPECT_EQ(prompts().ultimo().texto, PreguntaLimpiar);
    EXPECT_EQ(suscriptor()->currentText(), QStringLiteral("LUIS GÓMEZ"));

    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdCancelar");
    EXPECT_EQ(folio(), QStringLiteral("00001"));
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
    EXPECT_EQ(resumen()->font().pointSizeF(), 14);
    EXPECT_EQ(foco(), QStringLiteral("TxtReferenciaAsunto"));
    EXPECT_EQ(hijo<QLineEdit>("TxtReferenciaAsunto")->text(), QString());
    EXPECT_EQ(combo("CmbTipoDocto")->currentText(), QString());
    EXPECT_EQ(combo("CmbOrigenDocto")->currentText(), QString());
    EXPECT_EQ(hijo<CmbCatTipoAsunto>("CmbCatTipoAsuntos")->ClaveCatAsunto(), QString());
    EXPECT_EQ(suscriptor()->currentText(), QString());
    EXPECT_EQ(suscriptor()->count(), 4);
    EXPECT_EQ(cargo(), QString());
    EXPECT_EQ(genero(), QString());
    EXPECT_EQ(hijo<CmbMuniLoca>("CmbMuniLocaSuscriptor")->ClaveMunicipio(), QString());
    EXPECT_EQ(hijo<QLineEdit>("TxtNombre")->text(), QString());
    EXPECT_EQ(combo("CmbEstado")->currentText(), QStringLiteral("Norvalia KX"));
    EXPECT_EQ(resumen()->toPlainText(), QString());
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtObsAdicionalDelAsunto")->toPlainText(), QString());
    EXPECT_EQ(combo("CmbAnio")->currentText(), anioActual());
}

// Guards against a second store reusing the folio or changing the first matter, and against a screen that
// clears itself after storing.
TEST_P(FrmRegistroTest, DosGuardarSeguidosDanDosFolios)
{
    llenaLoNecesario();
    guarda();
    guarda();
    EXPECT_EQ(foliosGuardados(), QStringList({"00001", "00002"}));
    EXPECT_EQ(folio(), QStringLiteral("00002"));
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00002")));
    EXPECT_EQ(asunto(QStringLiteral("00001")).value(QStringLiteral("ResumenAsunto")).toString(),
        asunto(QStringLiteral("00002")).value(QStringLiteral("ResumenAsunto")).toString());
    EXPECT_EQ(suscriptor()->currentText(), QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(prompts().textos(), QStringList({Pregunta, Pregunta}));
}

// Guards against a button's access key (Alt + its letter) skipping what leaving the field does: a subscriber's
// data kept under a name typed over it, or an unknown work centre let through.
TEST_P(FrmRegistroTest, TeclasDeAccesoDejanElCampoComoUnClic)
{
    llenaLoNecesario();
    eligeDeLaLista(suscriptor(), 2); // ANA PÉREZ, external: MAESTRA, ESCUELA 5, M
    ASSERT_EQ(cargo(), QStringLiteral("MAESTRA"));
    escribeEn(suscriptor(), QStringLiteral("PEDRO NAVA"));
    prompts().responde(Prompts::Respuesta::Si);
    tecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return prompts().mostrados().size() == 2; }, EsperaHolgadaMs))
        << prompts().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No es posible guardar el registro.\r\rFalta seleccionar el género del suscriptor. :("));
    EXPECT_EQ(cargo(), QString());
    EXPECT_TRUE(foliosGuardados().isEmpty());

    // An unknown work centre keeps the focus: neither the store nor the reservation starts.
    prompts().limpia();
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCCT")));
    escribe(QStringLiteral("99XXX9999X"));
    for (Qt::Key letra : {Qt::Key_G, Qt::Key_F}) {
        tecla(letra, Qt::AltModifier);
        QTest::qWait(150); // longer than a pressed button's animation
        EXPECT_EQ(foco(), QStringLiteral("CCT.MskCCT"));
    }
    EXPECT_TRUE(prompts().vacio());
    EXPECT_TRUE(foliosGuardados().isEmpty());

    // The close key does not ask the work centre.
    tecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !forma->isVisible(); }, EsperaHolgadaMs));
}

// Guards against a reservation that checks the screen, stores the screen's names and keys instead of the
// placeholders, or loses the post, body, address and work centre typed so far; and against one that stores
// when the clerk says NO.
TEST_P(FrmRegistroTest, FolioVacioGuardaLosMarcadores)
{
    prompts().responde(Prompts::Respuesta::No);
    clic("CmdRegVacio");
    EXPECT_EQ(prompts().textos(), QStringList({PreguntaVacio}));
    EXPECT_TRUE(foliosGuardados().isEmpty());

    escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("DIRECTORA"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtCalleyNumero")));
    escribe(QStringLiteral("REFORMA 12"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCCT")));
    escribe(QStringLiteral("25DPR0001A"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCodigoPostal")));
    escribe(QStringLiteral("01000"));
    escribeEn(resumen(), QStringLiteral("No se guarda"));
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdRegVacio");
    ASSERT_EQ(prompts().mostrados().size(), 2u);
    EXPECT_EQ(folio(), QStringLiteral("00001"));
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("No se guarda"));

    // What the screen hands over; the placeholder values themselves are the procedure's (tested with it).
    const QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::vector<std::pair<const char *, QString>> esperado = {
        {"NombreSuscriptor", "Pendiente por capturar"},
        {"ResumenAsunto", "Asunto pendiente por capturar."},
        {"CargoSuscriptor", "DIRECTORA"},
        {"DependenciaSuscriptor", ""},
        {"CalleYNumInteresado", "REFORMA 12"},
        {"CPInteresado", "01000"},
        {"CT", "25DPR0001A"},
        {"ObsAdicionalDelAsunto", ""},
        {"UsuarioCaptura", "prueba"},
    };
    for (const auto &[columna, valor] : esperado)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString(), valor) << columna;
}

// Guards against a new year or a key typed over a list stopping capture with a raw constraint error: the year is
// added by the store, and a document type or origin the catalog lacks is refused naming its field.
TEST_P(FrmRegistroTest, AnioNuevoYClaveTecleada)
{
    s->c().ejecuta(QStringLiteral("DELETE FROM Anio WHERE Anio = ?"), {anioActual()});
    llenaLoNecesario();
    escribeEn(combo("CmbTipoDocto"), QStringLiteral("zz"));
    guarda();
    // A failed store, told in the store's words, before anything is written.
    EXPECT_EQ(prompts().ultimo().texto,
        Falla
            + QStringLiteral("50002 La clave \"zz\" de \"Tipo Docto:\" no existe en el catálogo; seleccione un"
                             " elemento de la lista, por favor."));
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(foliosGuardados().isEmpty());

    eligeClave(combo("CmbTipoDocto"), QStringLiteral("01"));
    escribeEn(combo("CmbOrigenDocto"), QStringLiteral("OTRO - zz"));
    guarda();
    EXPECT_TRUE(prompts().ultimo().texto.contains(QStringLiteral("\"zz\" de \"Peticionario:\"")))
        << prompts().ultimo().texto.toStdString();
    EXPECT_TRUE(foliosGuardados().isEmpty());

    eligeClave(combo("CmbOrigenDocto"), QStringLiteral("01"));
    guarda();
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
    EXPECT_TRUE(s->c().existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {anioActual()}));
}

// Guards against a failed store reported as success, a partial row, or a screen that loses what was typed.
TEST_P(FrmRegistroTest, FallaDeLaBaseMuestraElErrorYConservaLosDatos)
{
    llenaLoNecesario();
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE DetalleDelAsunto RENAME TO DetalleDelAsuntoAparte"));
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 2u);
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(Falla)) << prompts().ultimo().texto.toStdString();
    EXPECT_GT(prompts().ultimo().texto.size(), Falla.size() + 2); // the error's number and text
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(folio().trimmed().isEmpty());
    EXPECT_TRUE(mensaje().isEmpty());
    EXPECT_EQ(suscriptor()->currentText(), QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Solicita información."));
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE DetalleDelAsuntoAparte RENAME TO DetalleDelAsunto"));
    EXPECT_TRUE(foliosGuardados().isEmpty());
}

// Guards against a text longer than its column: typed or pasted beyond the box's limit, cut when a look-up
// brings more, or stored whole (or cut unseen) when code wrote it into a box.
TEST_P(FrmRegistroTest, NingunTextoExcedeSuColumna)
{
    struct Caja {
        const char *nombre;
        int limite;
    };
    const QString largo = QString(1200, QLatin1Char('x'));
    for (const Caja &caja :
        {Caja{"TxtReferenciaAsunto", 50}, Caja{"CmbSuscriptoresFrec", 60}, Caja{"CmbCargoSuscriptor", 100},
            Caja{"CmbDependenciaSuscriptor", 80}, Caja{"TxtObsAdicionalDelAsunto", 500}, Caja{"RTBAsunto", 1000}}) {
        SCOPED_TRACE(caja.nombre);
        QWidget *w = hijo(caja.nombre);
        ASSERT_TRUE(enfoca(w));
        QApplication::clipboard()->setText(largo);
        tecla(Qt::Key_V, Qt::ControlModifier);
        escribe(QStringLiteral("yz"));
        QString texto;
        if (auto *c = qobject_cast<QComboBox *>(w))
            texto = c->currentText();
        else if (auto *l = qobject_cast<QLineEdit *>(w))
            texto = l->text();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            texto = p->toPlainText();
        else
            texto = qobject_cast<QTextEdit *>(w)->toPlainText();
        EXPECT_EQ(texto, largo.left(caja.limite));
    }

    // A look-up bringing a post longer than the column (a database that does not enforce widths) is cut to it.
    if (GetParam() == Motor::Sqlite) {
        s->c().ejecuta(QStringLiteral("UPDATE SuscriptorFrecuente SET Cargo = ? WHERE CveSuscriptorF = '002'"),
            {QString(120, QLatin1Char('c'))});
        eligeDeLaLista(suscriptor(), 3);
        EXPECT_EQ(cargo(), QString(100, QLatin1Char('c')));
        s->c().ejecuta(
            QStringLiteral("UPDATE SuscriptorFrecuente SET Cargo = 'PADRE DE FAMILIA' WHERE CveSuscriptorF = '002'"));
    }

    // The body copied by F3 into the interested party's colony does not fit its 30 characters: the store
    // says which field, stores nothing, and goes through once the clerk shortens it.
    abre();
    llenaLoNecesario();
    escribeEn(hijo<QComboBox>("CmbDependenciaSuscriptor"), QStringLiteral("H. CONGRESO DEL ESTADO DE NORVALIA"));
    auto *nombre = hijo<QLineEdit>("TxtNombre");
    ASSERT_TRUE(enfoca(nombre));
    tecla(Qt::Key_F3);
    guarda();
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No es posible guardar el registro.\r\rEl texto de \"Depend. o Colonia:\" tiene 34 caracteres"
                       " y solo caben 30; acórtelo, por favor. :("));
    EXPECT_TRUE(foliosGuardados().isEmpty());
    auto *colonia = hijo<QLineEdit>("TxtColonia");
    ASSERT_TRUE(enfoca(colonia));
    tecla(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        tecla(Qt::Key_Backspace);
    guarda();
    EXPECT_EQ(folio(), QStringLiteral("00001"));
    EXPECT_EQ(asunto(QStringLiteral("00001")).value(QStringLiteral("ColoniaInteresado")).toString(),
        QStringLiteral("H. CONGRESO DEL ESTADO DE NORV"));
}

// Guards against wrong defaults at opening and against the summary's helpers (font size, key legend) not
// following the clerk.
TEST_P(FrmRegistroTest, AlAbrir)
{
    auto *anio = hijo<CmbClaveDescrip>("CmbAnio");
    EXPECT_EQ(anio->Text(), anioActual());
    EXPECT_FALSE(anio->isEnabled());
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->text(), QStringLiteral("DG"));
    EXPECT_FALSE(hijo("CmdBuscar")->isVisible());
    EXPECT_FALSE(hijo<QLineEdit>("MskFolio")->isEnabled());
    EXPECT_EQ(hijo<QDateTimeEdit>("DTPFechaEmision")->date(), QDate::currentDate());
    EXPECT_EQ(hijo<QDateTimeEdit>("DTPFechaRecepcion")->date(), QDate::currentDate());
    EXPECT_EQ(genero(), QString());
    EXPECT_EQ(combo("CmbEstado")->currentText(), QStringLiteral("Norvalia KX"));
    EXPECT_TRUE(mensaje().isEmpty());
    EXPECT_EQ(combo("CmbTipoDocto")->itemText(0), QStringLiteral("CIRCULAR - 01"));

    auto *tamanio = hijo<QDoubleSpinBox>("TamanioLetra");
    EXPECT_EQ(tamanio->value(), 9.75);
    EXPECT_EQ(resumen()->font().pointSizeF(), 9.75);
    ASSERT_TRUE(enfoca(tamanio));
    tecla(Qt::Key_Up);
    EXPECT_EQ(resumen()->font().pointSizeF(), tamanio->value());
    EXPECT_GT(tamanio->value(), 9.75);

    // The gender options: choosing one unsets the other; choosing the set one again (mouse or Space) keeps it.
    auto *masculino = hijo<QRadioButton>("OptGenero0");
    auto *femenino = hijo<QRadioButton>("OptGenero1");
    QTest::mouseClick(femenino, Qt::LeftButton);
    EXPECT_EQ(genero(), QStringLiteral("M"));
    QTest::mouseClick(masculino, Qt::LeftButton);
    EXPECT_EQ(genero(), QStringLiteral("H"));
    QTest::mouseClick(masculino, Qt::LeftButton);
    EXPECT_EQ(genero(), QStringLiteral("H"));
    ASSERT_TRUE(enfoca(masculino));
    tecla(Qt::Key_Space);
    EXPECT_EQ(genero(), QStringLiteral("H"));

    auto *leyenda = hijo<QLabel>("LblOrtografia");
    EXPECT_FALSE(leyenda->isVisible());
    ASSERT_TRUE(enfoca(resumen()));
    EXPECT_TRUE(leyenda->isVisible());
    ASSERT_TRUE(enfoca(hijo<QPlainTextEdit>("TxtObsAdicionalDelAsunto")));
    EXPECT_FALSE(leyenda->isVisible());

    // Esc does nothing; only "&Cerrar" closes, without a question and without the work centre's check.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCCT")));
    escribe(QStringLiteral("99XXX9999X"));
    clic("CmdCerrar");
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(prompts().vacio());
}

// Guards against a caption, tip or button of the screen drifting from the office's wording, and the buttons
// out of their column order.
TEST_P(FrmRegistroTest, Textos)
{
    EXPECT_EQ(hijo<QGroupBox>("FraDatosDocto")->title(), QStringLiteral("Datos Generales del Asunto"));
    EXPECT_EQ(hijo<QGroupBox>("FraDatosSuscriptor")->title(),
        QStringLiteral("Datos de la Persona que Envía, Remite o Suscribe el Asunto"));
    EXPECT_EQ(hijo<QLabel>("Label2")->text(), QStringLiteral("Resumen del Asunto:"));
    EXPECT_EQ(hijo<QLabel>("Label3")->text(),
        QStringLiteral("Observación o comentario adicional de caracter interno que no forme parte del asunto:"));
    EXPECT_EQ(hijo<QLabel>("LblOrtografia")->text(),
        QStringLiteral("[F3] = Pegar Nombre Interesado    [F7] = Verificar la ortografía."));
    EXPECT_EQ(hijo("TamanioLetra")->toolTip(), QStringLiteral("Aumenta o Disminuye el tamaño de letra del asunto."));
    EXPECT_EQ(hijo<QPushButton>("CmdBuscar")->text(), QStringLiteral("..."));
    QStringList etiquetas;
    for (const QLabel *l : forma->findChildren<QLabel *>())
        etiquetas << l->text();
    for (const char *t : {"Referencia:", "Tipo Docto:", "Peticionario:", "Fecha de emisión:", "Fecha de Recepción:",
             "Suscriptor:", "Cargo:", "Dependencia:", "Género:"})
        EXPECT_EQ(etiquetas.count(QString::fromUtf8(t)), 1) << t;
    EXPECT_EQ(hijo<QRadioButton>("OptGenero0")->text(), QStringLiteral("Masculino"));
    EXPECT_EQ(hijo<QRadioButton>("OptGenero1")->text(), QStringLiteral("Femenino"));

    // One column at the right edge, top to bottom; the reservation button has no tip of its own.
    QStringList botones;
    int arriba = -1;
    for (const char *nombre : {"CmdCancelar", "CmdGuardar", "CmdRegVacio", "CmdCerrar"}) {
        auto *boton = hijo<QToolButton>(nombre);
        botones << boton->text();
        const int y = boton->mapTo(forma.get(), QPoint()).y();
        EXPECT_GT(y, arriba) << nombre;
        arriba = y;
    }
    EXPECT_EQ(botones, QStringList({"&Limpiar", "&Guardar", "&Fol.Vacío", "&Cerrar"}));
    EXPECT_TRUE(hijo("CmdRegVacio")->toolTip().isEmpty());
}

VELTA_EN_AMBOS_MOTORES(FrmRegistroTest);

// Guards against the menu item or toolbar button not reaching the capture screen.
// Guards against a screen frozen without a word while another workstation holds what the store needs (on SQLite
// the database file, on PostgreSQL the area's folio counter): the wait banner shows (on SQLite before the wait
// starts, on PostgreSQL after a moment) and goes with the wait, the store goes through when the other lets go,
// and otherwise fails at its limit with a message saying what it waited for; nothing is stored then.
TEST_P(FrmRegistroTest, OtraEstacionOcupadaSeVeLaEspera)
{
    const bool pg = GetParam() == Motor::Postgres;
    llenaLoNecesario();
    guarda();
    ASSERT_EQ(foliosGuardados(), QStringList{QStringLiteral("00001")});
    const struct {
        const char *caso;
        int libera; // the banner's paint at which the other workstation lets go; 0: never
        int limite; // the store's
    } casos[] = {{"freed while waiting", 4, LimiteHolgadoMs}, {"never freed", 0, 2000}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        s->c().tiempoDeEspera(caso.limite);
        prompts().limpia();
        auto otra = s->base().conecta();
        otra->iniciaTransaccion();
        otra->consulta(pg ? QStringLiteral("SELECT UltimoFolio FROM FoliosArea FOR UPDATE")
                          : QStringLiteral("UPDATE FoliosArea SET UltimoFolio = UltimoFolio"));
        BannerDeEspera espera(caso.libera, [&] { otra->deshaceTransaccion(); });
        qint64 fin = 0;
        {
            VigiaDeEspera vigia(caso.limite, QStringLiteral("the store of a matter"));
            guarda();
            fin = espera.ahora();
            EXPECT_TRUE(dentroDelLimite(vigia.transcurrido(), caso.limite));
            if (caso.libera) {
                EXPECT_TRUE(terminoAlLiberarse(vigia.transcurrido(), caso.limite));
            }
        }
        otra.reset();
        // Painted again and again while the store waited, and gone with the wait.
        ASSERT_GE(espera.pintados.size(), 3);
        if (pg) {
            EXPECT_GE(espera.pintados.front(), 500) << "a short wait shows nothing";
        }
        EXPECT_EQ(espera.leyenda, QStringLiteral("La base de datos está ocupada"));
        for (const MensajeTemporal *banner : forma->findChildren<MensajeTemporal *>())
            EXPECT_FALSE(banner->isWindow()) << "the banner must go with the wait";
        if (caso.libera) {
            EXPECT_EQ(foliosGuardados(), QStringList({"00001", "00002"}));
            EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00002")));
            continue;
        }
        if (!pg) {
            // Up before the wait began: from its first paint to the store's return the whole limit passed.
            EXPECT_GE(fin - espera.pintados.front(), caso.limite) << "the banner must show as the wait starts";
        }
        // Still painted late in the wait, not only as it began (half the limit: a step of the wait may oversleep
        // on a busy machine).
        EXPECT_GE(espera.pintados.back(), caso.limite / 2);
        EXPECT_EQ(foliosGuardados(), QStringList({"00001", "00002"}));
        ASSERT_EQ(prompts().mostrados().size(), 2u);
        const QString texto = prompts().ultimo().texto;
        EXPECT_TRUE(texto.startsWith(Falla)) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(pg
                ? QStringLiteral("55P03 Otra estación de trabajo está modificando el contador de folios del"
                                 " área; se esperó 2 segundos a que terminara y la operación no se realizó."
                                 " Inténtelo nuevamente en unos momentos.")
                : QStringLiteral("Otro programa o estación de trabajo tiene bloqueada la base de"
                                 " datos %1; se esperó 2 segundos a que la liberara.")
                      .arg(s->base().configuracion().ruta)))
            << texto.toStdString();
    }
}

// The capture screen on a PostgreSQL database reached through a relay that the test can cut.
class FrmRegistroConCorteTest : public FrmRegistroTest {
protected:
    std::unique_ptr<SesionDePrueba> creaSesion() override
    {
        base.emplace(Motor::Postgres);
        // The schema as the office's owner makes it; the session, as a workstation, only uses it.
        base->conectaConEsquema();
        const ConfiguracionBD directa = base->configuracion();
        relevo = std::make_unique<RelevoPostgres>(directa.servidor, directa.puerto);
        EXPECT_NE(relevo->puerto(), 0);
        ConfiguracionBD porRelevo = directa;
        porRelevo.servidor = QStringLiteral("127.0.0.1");
        porRelevo.puerto = relevo->puerto();
        return std::make_unique<SesionDePrueba>(porRelevo);
    }
    void TearDown() override
    {
        forma.reset();
        s.reset();
        relevo.reset();
        base.reset();
    }
    // The matters stored, read on a connection of their own.
    QStringList guardadosEnElServidor() const
    {
        QStringList r;
        QSqlQuery q = base->conecta()->consulta(QStringLiteral("SELECT Folio FROM DetalleDelAsunto ORDER BY Folio"));
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    std::optional<BaseDePrueba> base;
    std::unique_ptr<RelevoPostgres> relevo;
};

// Guards against a matter stored twice when the answer to its commit was lost: the screen finds out for certain,
// once that commit can no longer land, whether the matter was stored (its folio shown, the clerk told) or not
// (said so, and "Guardar" stores it);
// when the server cannot be asked, the clerk is told the outcome is unknown, and the next "Guardar" shows the
// matter the first one stored instead of storing it again.
TEST_P(FrmRegistroConCorteTest, UnAsuntoCuyaRespuestaSePerdioSeGuardaUnaSolaVez)
{
    const QString Almacenado = QStringLiteral(
        "Se perdió la conexión con el servidor de la base de datos mientras se confirmaba la operación, pero el asunto"
        " sí quedó almacenado con el folio %1; no se almacenó de nuevo.");
    const struct {
        const char *caso;
        RelevoPostgres::Corte corte;
        bool servidorInalcanzable; // while the screen looks the matter up after the loss
        QString primerAviso; // how the first message begins
        int guardadosTrasElCorte; // matters on the server right after the cut
    } casos[] = {
        {"stored, looked up at once", RelevoPostgres::Corte::TrasConfirmar, false,
            Almacenado.arg(QStringLiteral("00001")), 1},
        {"stored, server out of reach", RelevoPostgres::Corte::TrasConfirmar, true,
            QStringLiteral("No se sabe si la operación de almacenar se realizó"), 1},
        {"not stored", RelevoPostgres::Corte::AntesDeConfirmar, false, Falla, 0},
        // The commit reaches the server after the screen began to look the matter up.
        {"stored late", RelevoPostgres::Corte::Retenido, false, Almacenado.arg(QStringLiteral("00001")), 1},
    };
    llenaLoNecesario();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        s->c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto"));
        s->c().ejecuta(QStringLiteral("DELETE FROM FoliosArea"));
        prompts().limpia();
        relevo->cortaEnElProximoCommit(caso.corte, 1500);
        relevo->rechazaConexiones(caso.servidorInalcanzable);
        const QString mensajeAntes = mensaje();
        guarda();
        relevo->rechazaConexiones(false);
        ASSERT_TRUE(relevo->cortado());
        EXPECT_EQ(guardadosEnElServidor().size(), caso.guardadosTrasElCorte);
        ASSERT_EQ(prompts().mostrados().size(), 2u);
        EXPECT_TRUE(prompts().ultimo().texto.startsWith(caso.primerAviso)) << prompts().ultimo().texto.toStdString();
        if (caso.guardadosTrasElCorte && !caso.servidorInalcanzable) {
            EXPECT_EQ(folio(), QStringLiteral("00001"));
            EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
            continue;
        }
        EXPECT_EQ(mensaje(), mensajeAntes) << "no new folio shown";
        // The clerk's retry.
        prompts().limpia();
        guarda();
        EXPECT_EQ(guardadosEnElServidor(), QStringList{QStringLiteral("00001")});
        EXPECT_EQ(folio(), QStringLiteral("00001"));
        EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
        EXPECT_EQ(prompts().textos(),
            caso.guardadosTrasElCorte ? QStringList({Pregunta, Almacenado.arg(QStringLiteral("00001"))})
                                      : QStringList{Pregunta});
    }
    // Once the outcome is known, the next "Guardar" is a new matter, as ever.
    prompts().limpia();
    guarda();
    EXPECT_EQ(guardadosEnElServidor(), QStringList({"00001", "00002"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, FrmRegistroConCorteTest, ::testing::Values(Motor::Postgres), nombreMotor);

TEST(FrmRegistroMenu, ElMenuYLaBarraAbrenLaCaptura)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.show();
    for (QAction *accion : {ventana.menu(QStringLiteral("MnuCapturaAsunto")),
             ventana.findChild<QToolBar *>(QStringLiteral("BarraHerramientas"))->actions().at(0)}) {
        ASSERT_TRUE(accion->isEnabled());
        QString abierta;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs));
            QWidget *pantalla = QApplication::activeModalWidget();
            abierta = pantalla->windowTitle();
            modal = pantalla->isModal();
            QTest::mouseClick(pantalla->findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
        });
        accion->trigger();
        EXPECT_EQ(abierta, QStringLiteral("Captura de Asuntos"));
        EXPECT_TRUE(modal);
    }
    EXPECT_TRUE(t.prompts().vacio());
}

} // namespace
