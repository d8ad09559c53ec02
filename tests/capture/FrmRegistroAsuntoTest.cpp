#include "capture/FrmRegistroAsunto.h"
#include "app/CorrectorOrtografico.h"
#include "capture/PruebaDeCaptura.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "platform/DialogoOrtografia.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>
#include <functional>

namespace {

const QString FallaCorta = QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.\r\r");

// The trial capture screen on the capture screens' database, with a third state: the state list reads
// "ESTADO LOCAL - KX", "JALMEDA - JA", "TAMARINDO - TM".
class FrmRegistroAsuntoTest : public PruebaDeCaptura {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        PruebaDeCaptura::SetUp();
        s->c().ejecuta(
            QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('TM', 'TAMARINDO')"));
        abre();
    }

    std::unique_ptr<QDialog> crea(Sesion &sesion) override { return std::make_unique<FrmRegistroAsunto>(sesion); }

    CmbClaveDescrip *estado() const { return hijo<CmbClaveDescrip>("CmbEstado"); }
    CmbMuniLoca *lugar() const { return hijo<CmbMuniLoca>("CmbMuniLocaInteresado"); }
    QLineEdit *origen() const { return hijo<QLineEdit>("TxtOtroOrigen"); }

    // Picks the state from the open list, as a user would.
    void eligeEstado(const char *clave)
    {
        QComboBox *lista = combo("CmbEstado");
        const int i = lista->findText(QStringLiteral(" - ") + QLatin1String(clave), Qt::MatchEndsWith);
        ASSERT_GE(i, 0) << clave;
        eligeDeLaLista(lista, i);
    }
    void sale() { tecla(Qt::Key_Tab); }

    // What a store needs, written through the controls: a listed subscriber, an interested party in the home
    // state with its place.
    void llenaLoNecesario()
    {
        eligeTipoYOrigen();
        eligeDeLaLista(suscriptor(), 3); // LUIS GÓMEZ: H, 087/0001
        ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtNombre")));
        escribe(QStringLiteral("MARÍA NÚÑEZ"));
        eligeEstado("KX");
        sale(); // leaving the state puts the focus in the place
        eligeLugar("CmbMuniLocaInteresado", QStringLiteral("087"), QStringLiteral("0001"));
        escribeEn(resumen(), QStringLiteral("Solicita información."));
    }

    void limpia()
    {
        prompts().responde(Prompts::Respuesta::Si);
        clic("CmdCancelar");
    }
};

// Guards against the interested party's location going wrong with the clerk's moves: the place asked for only in
// the home state, the origin only in another, an origin typed kept only for the same state, a work centre locking
// the home state and its place until its box is left empty, and "&Limpiar" clearing without unlocking.
TEST_P(FrmRegistroAsuntoTest, UbicacionDelInteresado)
{
    struct Esperado {
        QString clave;
        bool estadoHabilitado, lugarVisible, lugarHabilitado, origenVisible;
        QString origen;
        QString foco; // empty: not checked
    };
    struct Caso {
        const char *que;
        std::function<void()> pasos;
        Esperado tras, traslimpiar;
    };
    const Esperado vacio{"", true, false, true, false, "", ""};
    auto escribeOrigen = [this] {
        ASSERT_EQ(foco(), QStringLiteral("TxtOtroOrigen"));
        escribe(QStringLiteral("GUADALAJARA"));
    };
    auto enEstado = [this] { ASSERT_TRUE(enfoca(estado())); };
    auto centro = [this](const QString &clave) {
        escribeEn(hijo<QLineEdit>("MskCCT"), clave);
        sale();
    };
    const std::vector<Caso> casos = {
        {"open", [] {}, vacio, vacio},
        {"home state",
            [&] {
                eligeEstado("KX");
                sale();
            },
            {"KX", true, true, true, false, "", "CmbMuniLocaInteresado.CmbMunicipios"}, vacio},
        {"other state",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
            },
            {"JA", true, false, true, true, "GUADALAJARA", "TxtOtroOrigen"}, vacio},
        {"another other state",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
                eligeEstado("TM");
            },
            {"TM", true, false, true, true, "", ""}, vacio},
        {"the same state again",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
                enEstado();
                eligeEstado("JA");
                sale();
            },
            {"JA", true, false, true, true, "GUADALAJARA", "TxtOtroOrigen"}, vacio},
        {"back to a state left before",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
                eligeEstado("TM");
                eligeEstado("JA");
            },
            {"JA", true, false, true, true, "", ""}, vacio},
        {"home state after another",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
                eligeEstado("KX");
            },
            {"KX", true, true, true, false, "", ""}, vacio},
        {"left empty",
            [&] {
                enEstado();
                sale();
            },
            {"", true, false, true, false, "", "RTBAsunto"}, vacio},
        {"work centre found",
            [&] {
                eligeEstado("JA");
                sale();
                escribeOrigen();
                centro(QStringLiteral("25DPR0001A"));
            },
            {"KX", false, true, false, false, "", ""}, {"", false, false, false, false, "", ""}},
        {"work centre found, then emptied",
            [&] {
                centro(QStringLiteral("25DPR0001A"));
                centro(QString());
            },
            {"", true, false, true, false, "", ""}, vacio},
    };
    const auto compara = [this](const Esperado &e) {
        EXPECT_EQ(estado()->ClaveDerecha(2), e.clave);
        EXPECT_EQ(estado()->isEnabled(), e.estadoHabilitado);
        EXPECT_EQ(lugar()->isVisible(), e.lugarVisible);
        EXPECT_EQ(lugar()->isEnabled(), e.lugarHabilitado);
        EXPECT_EQ(hijo("LblOrigen")->isVisible(), e.origenVisible);
        EXPECT_EQ(origen()->isVisible(), e.origenVisible);
        EXPECT_EQ(origen()->text(), e.origen);
        if (!e.foco.isEmpty()) {
            EXPECT_EQ(foco(), e.foco);
        }
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        abre();
        caso.pasos();
        compara(caso.tras);
        if (QLatin1String(caso.que) == QLatin1String("work centre found")) {
            EXPECT_EQ(lugar()->ClaveMunicipio(), QStringLiteral("087"));
            EXPECT_EQ(lugar()->ClaveLocalidad(), QStringLiteral("0001"));
        }
        {
            SCOPED_TRACE("after \"&Limpiar\"");
            limpia();
            compara(caso.traslimpiar);
            EXPECT_EQ(foco(), QStringLiteral("TxtReferenciaAsunto"));
        }
    }
    EXPECT_TRUE(prompts().sinRespuestasPendientes());
}

// Guards against a picked subscriber whose gender and place stay editable (or locked when the catalog lacks
// them), a free name that keeps another's locked data, and tabbing through an unchanged name keeping what was
// typed over a pick.
TEST_P(FrmRegistroAsuntoTest, SuscriptorBloqueaGeneroYLugar)
{
    auto *masculino = hijo<QRadioButton>("OptGenero0");
    auto *femenino = hijo<QRadioButton>("OptGenero1");
    auto *lugarSuscriptor = hijo<CmbMuniLoca>("CmbMuniLocaSuscriptor");
    const auto bloqueado = [&](bool genero, bool lugar) {
        EXPECT_EQ(!masculino->isEnabled(), genero);
        EXPECT_EQ(!femenino->isEnabled(), genero);
        EXPECT_EQ(!lugarSuscriptor->isEnabled(), lugar);
    };

    eligeDeLaLista(suscriptor(), 1); // JOSÉ ÁLVAREZ, official: H, 087/0001
    EXPECT_EQ(genero(), QStringLiteral("H"));
    EXPECT_EQ(cargo(), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(lugarSuscriptor->ClaveMunicipio(), QStringLiteral("087"));
    EXPECT_EQ(lugarSuscriptor->ClaveLocalidad(), QStringLiteral("0001"));
    bloqueado(true, true);

    // Tabbing through the unchanged name picks it again: what was typed since gives way to the catalog's.
    escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("DIRECTOR INTERINO"));
    pasaPorElSuscriptor();
    EXPECT_EQ(cargo(), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(lugarSuscriptor->ClaveLocalidad(), QStringLiteral("0001"));
    bloqueado(true, true);
    // "&Limpiar" leaves the lock as it is.
    limpia();
    bloqueado(true, true);

    // A name not on the list frees and empties them.
    ASSERT_TRUE(enfoca(suscriptor()));
    escribe(QStringLiteral("PEDRO NAVA"));
    sale();
    EXPECT_EQ(genero(), QString());
    EXPECT_TRUE(lugarSuscriptor->ClaveMunicipio().isEmpty());
    bloqueado(false, false);

    // What the catalog lacks stays open for the clerk: no gender, no place.
    s->c().ejecuta(QStringLiteral("UPDATE SuscriptorFrecuente SET Genero = NULL WHERE CveSuscriptorF = '001'"));
    s->c().ejecuta(QStringLiteral(
        "UPDATE SuscriptorFrecuente SET CveMunicipio = NULL, CveLocalidad = NULL WHERE CveSuscriptorF = '002'"));
    eligeDeLaLista(suscriptor(), 2); // ANA PÉREZ, external, no gender on file
    EXPECT_EQ(cargo(), QStringLiteral("MAESTRA"));
    bloqueado(false, true);
    eligeDeLaLista(suscriptor(), 3); // LUIS GÓMEZ, external, no place on file
    EXPECT_EQ(genero(), QStringLiteral("H"));
    EXPECT_TRUE(lugarSuscriptor->ClaveMunicipio().isEmpty()); // not the previous subscriber's
    bloqueado(true, false);
    EXPECT_EQ(prompts().textos(), QStringList({PreguntaLimpiar}));
}

// Guards against leaving the subscriber's name without looking it up because its text did not change: an empty
// or free name empties post, body, gender and place and frees them, a listed one refills them from the catalog.
TEST_P(FrmRegistroAsuntoTest, SalirDelSuscriptorSiempreLoBusca)
{
    auto *lugarSuscriptor = hijo<CmbMuniLoca>("CmbMuniLocaSuscriptor");
    struct Caso {
        const char *que;
        QString nombre; // typed and left before the clerk types the rest
        QString cargo, genero, localidad;
    };
    const std::vector<Caso> casos = {
        {"empty name", {}, "", "", ""},
        {"free name", QStringLiteral("PEDRO NAVA"), "", "", ""},
        {"listed name", QStringLiteral("LUIS GÓMEZ"), "PADRE DE FAMILIA", "H", "0001"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        escribeEn(suscriptor(), caso.nombre);
        sale();
        // A free or empty name leaves post, gender and place to the clerk.
        escribeEn(hijo<QComboBox>("CmbCargoSuscriptor"), QStringLiteral("TECLEADO"));
        if (caso.nombre.isEmpty() || caso.cargo.isEmpty()) {
            pulsa(hijo<QRadioButton>("OptGenero1"));
            eligeLugar("CmbMuniLocaSuscriptor", QStringLiteral("087"), QStringLiteral("0001"));
            ASSERT_EQ(lugarSuscriptor->ClaveLocalidad(), QStringLiteral("0001"));
        }
        pasaPorElSuscriptor();
        EXPECT_EQ(suscriptor()->currentText(), caso.nombre);
        EXPECT_EQ(cargo(), caso.cargo);
        EXPECT_EQ(genero(), caso.genero);
        EXPECT_EQ(lugarSuscriptor->ClaveLocalidad(), caso.localidad);
        EXPECT_EQ(lugarSuscriptor->isEnabled(), caso.localidad.isEmpty());
        EXPECT_EQ(hijo<QRadioButton>("OptGenero0")->isEnabled(), caso.genero.isEmpty());
    }
    EXPECT_TRUE(prompts().vacio());
}

// Guards against F3 pasting from or into the wrong fields, or without a subscriber, and F7 failing with another
// screen's text.
TEST_P(FrmRegistroAsuntoTest, TeclasF3YF7)
{
    auto *nombre = hijo<QLineEdit>("TxtNombre");
    ASSERT_TRUE(enfoca(nombre));
    tecla(Qt::Key_F3);
    EXPECT_EQ(prompts().textos(),
        QStringList({"Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique."}));
    EXPECT_TRUE(nombre->text().isEmpty());

    eligeDeLaLista(suscriptor(), 1);
    ASSERT_TRUE(enfoca(nombre));
    tecla(Qt::Key_F3);
    EXPECT_EQ(nombre->text(), QStringLiteral("JOSÉ ÁLVAREZ"));
    EXPECT_EQ(hijo<QLineEdit>("TxtCalleyNumero")->text(), QStringLiteral("SUBDIRECTOR"));
    EXPECT_EQ(hijo<QLineEdit>("TxtColonia")->text(), QStringLiteral("UNIVERSIDAD DEL ESTADO"));

    escribeEn(resumen(), QStringLiteral("Pide audiencia "));
    tecla(Qt::Key_F3);
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Pide audiencia JOSÉ ÁLVAREZ"));
    EXPECT_EQ(prompts().mostrados().size(), 1u);

    auto *corrector = resumen()->findChild<CorrectorOrtografico *>();
    ASSERT_NE(corrector, nullptr);
    corrector->opciones().ejecutaDialogo = [](DialogoOrtografia &) { return int(QDialog::Rejected); };
    escribeEn(resumen(), QStringLiteral("Pide audencia"));
    prompts().responde(Prompts::Respuesta::Aceptar);
    tecla(Qt::Key_F7);
    EXPECT_EQ(prompts().ultimo().texto, Ortografia::Falla);
    EXPECT_EQ(resumen()->toPlainText(), QStringLiteral("Pide audencia"));
}

// Guards against the trial store sending the wrong place, origin, telephone or postcode, refusing with the
// capture screen's wording, clearing fields after a store, or leaving "&Nuevo" as it was.
TEST_P(FrmRegistroAsuntoTest, GuardaConSusDatos)
{
    llenaLoNecesario();
    const QString telefono = QString(30, QLatin1Char('5'));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtTelInteresado")));
    escribe(telefono);
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCodigoPostal")));
    escribe(QStringLiteral("290"));

    // No state: the trial wording.
    estado()->QuitaSeleccion();
    guarda();
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No es posible guardar el registro.\r\rEs necesario seleccionar el Estado del interesado. :("));
    EXPECT_TRUE(foliosGuardados().isEmpty());

    // Another state with its origin: "000"/"0000" and the origin text, whatever the hidden place held.
    eligeEstado("JA");
    sale();
    escribe(QStringLiteral("GUADALAJARA"));
    auto *nuevo = hijo<QPushButton>("CmdNuevo");
    EXPECT_FALSE(nuevo->isEnabled());
    guarda();
    ASSERT_EQ(folio(), QStringLiteral("00001")) << prompts().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mensaje(), Exito.arg(QStringLiteral("00001")));
    EXPECT_TRUE(nuevo->isEnabled());
    EXPECT_FALSE(nuevo->isVisible());
    QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::vector<std::pair<const char *, QString>> esperado = {
        {"NombreSuscriptor", QStringLiteral("LUIS GÓMEZ")},
        {"NombreInteresado", QStringLiteral("MARÍA NÚÑEZ")},
        {"CveEstadoRepublica", QStringLiteral("JA")},
        {"CveMuniInteresado", QStringLiteral("000")},
        {"CveLocaInteresado", QStringLiteral("0000")},
        {"OtraLocalidad", QStringLiteral("GUADALAJARA")},
        {"TelInteresado", telefono},
        {"CPInteresado", QStringLiteral("290")},
        {"CveEstatusSegui", QStringLiteral("PARATURNAR")},
    };
    for (const auto &[columna, valor] : esperado)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString(), valor) << columna;
    EXPECT_TRUE(r.value(QStringLiteral("CT")).isNull());
    // Every field stays for the next matter.
    EXPECT_EQ(origen()->text(), QStringLiteral("GUADALAJARA"));
    EXPECT_EQ(hijo<QLineEdit>("TxtTelInteresado")->text(), telefono);

    // A work centre: the home state and the work centre's place, no origin; no postcode typed stores none.
    escribeEn(hijo<QLineEdit>("MskCodigoPostal"), QString());
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCCT")));
    escribe(QStringLiteral("25DPR0001A"));
    sale();
    guarda();
    ASSERT_EQ(folio(), QStringLiteral("00002"));
    r = asunto(QStringLiteral("00002"));
    EXPECT_EQ(r.value(QStringLiteral("CveEstadoRepublica")).toString(), QStringLiteral("KX"));
    EXPECT_EQ(r.value(QStringLiteral("CveMuniInteresado")).toString(), QStringLiteral("087"));
    EXPECT_EQ(r.value(QStringLiteral("CveLocaInteresado")).toString(), QStringLiteral("0001"));
    EXPECT_EQ(r.value(QStringLiteral("OtraLocalidad")).toString(), QString());
    EXPECT_EQ(r.value(QStringLiteral("CPInteresado")).toString(), QString());
    EXPECT_EQ(r.value(QStringLiteral("CT")).toString(), QStringLiteral("25DPR0001A"));
}

// Guards against a key typed over its list (a state, a document type) stored, or refused in words other than a
// failed store's: the store fails before anything is written, naming the key and its list.
TEST_P(FrmRegistroAsuntoTest, ClaveEscritaSobreSuLista)
{
    const struct {
        const char *control, *tecleado, *clave, *lista;
    } casos[] = {{"CmbEstado", "OTRO - ZZ", "ZZ", "Estado:"}, {"CmbTipoDocto", "99", "99", "Tipo Docto:"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.control);
        abre();
        llenaLoNecesario();
        escribeEn(combo(caso.control), QString::fromLatin1(caso.tecleado));
        sale();
        prompts().limpia();
        guarda();
        ASSERT_EQ(prompts().mostrados().size(), 2u) << prompts().textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts().ultimo().texto,
            Falla
                + QStringLiteral("50002 La clave \"%1\" de \"%2\" no existe en el catálogo; seleccione un elemento de"
                                 " la lista, por favor.")
                      .arg(QLatin1String(caso.clave), QLatin1String(caso.lista)));
        EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_TRUE(foliosGuardados().isEmpty());
        EXPECT_TRUE(folio().trimmed().isEmpty());
    }
}

// Guards against the reservation taking the capture screen's interested-party fields or failure text instead
// of this screen's.
TEST_P(FrmRegistroAsuntoTest, FolioVacio)
{
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtCalleyNumero")));
    escribe(QStringLiteral("REFORMA 12"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtColonia")));
    escribe(QStringLiteral("CENTRO"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCodigoPostal")));
    escribe(QStringLiteral("290"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCCT")));
    escribe(QStringLiteral("25DPR0001A"));
    sale();
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdRegVacio");
    ASSERT_EQ(prompts().textos(), QStringList({PreguntaVacio}));
    EXPECT_EQ(folio(), QStringLiteral("00001"));
    const QSqlRecord r = asunto(QStringLiteral("00001"));
    const std::vector<std::pair<const char *, QString>> esperado = {
        {"NombreInteresado", "Pendiente por capturar"},
        {"CalleYNumInteresado", "REFORMA 12"},
        {"ColoniaInteresado", "CENTRO"},
        {"CPInteresado", "290"},
        {"CT", "25DPR0001A"},
        {"CveEstadoRepublica", "KX"},
    };
    for (const auto &[columna, valor] : esperado)
        EXPECT_EQ(r.value(QLatin1String(columna)).toString(), valor) << columna;
    EXPECT_FALSE(hijo<QPushButton>("CmdNuevo")->isEnabled());

    s->duenio().ejecuta(QStringLiteral("ALTER TABLE DetalleDelAsunto RENAME TO DetalleDelAsuntoAparte"));
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdRegVacio");
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(FallaCorta)) << prompts().ultimo().texto.toStdString();
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE DetalleDelAsuntoAparte RENAME TO DetalleDelAsunto"));
    EXPECT_EQ(foliosGuardados(), QStringList({"00001"}));
}

// Guards against wrong defaults at opening, the trial screen's own captions, and a way out other than
// "&Cerrar".
TEST_P(FrmRegistroAsuntoTest, AlAbrir)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Captura de Asuntos"));
    EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(foco(), QStringLiteral("TxtReferenciaAsunto"));
    EXPECT_TRUE(estado()->Text().isEmpty());
    EXPECT_FALSE(lugar()->isVisible());
    EXPECT_FALSE(origen()->isVisible());
    EXPECT_FALSE(hijo("CmdBuscar")->isVisible());
    EXPECT_FALSE(hijo("CmdNuevo")->isVisible());
    EXPECT_FALSE(hijo("CmdNuevo")->isEnabled());
    QStringList etiquetas;
    for (const QLabel *l : forma->findChildren<QLabel *>())
        etiquetas << l->text();
    for (const char *t : {"Dep. u Organiza.:", "Cargo o Domic.:", "Depen. o Colonia:", "CP.:", "Teléfonos:", "Estado:",
             "Origen:", "[F3]"})
        EXPECT_EQ(etiquetas.count(QString::fromUtf8(t)), 1) << t;
    EXPECT_FALSE(etiquetas.contains(QStringLiteral("Dependencia:")));

    // The interested party's boxes keep the caret where the clerk puts it: no selection on entering.
    auto *nombre = hijo<QLineEdit>("TxtNombre");
    escribeEn(nombre, QStringLiteral("ANA"));
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(enfoca(nombre));
    EXPECT_FALSE(nombre->hasSelectedText());

    // The stops run top to bottom: the font size before the summary.
    ASSERT_TRUE(enfoca(hijo("TamanioLetra")));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("RTBAsunto"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtTelInteresado")));
    for (const char *siguiente : {"CCT1.MskCCT", "CmbEstado"}) {
        tecla(Qt::Key_Return);
        EXPECT_EQ(foco(), QLatin1String(siguiente));
    }

    tecla(Qt::Key_Escape);
    // As the window manager's close arrives: at the window, passed on to the screen as spontaneous.
    QCloseEvent cierre;
    QCoreApplication::sendEvent(forma->windowHandle(), &cierre);
    EXPECT_TRUE(forma->isVisible());
    clic("CmdCerrar");
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(prompts().vacio());
}

VELTA_EN_AMBOS_MOTORES(FrmRegistroAsuntoTest);

} // namespace
