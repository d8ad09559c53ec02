/*
 * Exercises two masked input controls, Folio and CCT, through real key presses, clicks and focus
 * changes in a host dialog. Folio is checked for reading back its five positions with blanks in
 * place and for letting the host veto leaving it. CCT looks a work centre up in the Ctba table
 * when its box is left or a key is set by code, and must hold the focus only for a typed key that
 * does not exist. The last fixture hosts both, to check where typing lands after a click into the
 * blanks.
 */
#include "controls/CCT.h"
#include "controls/Foco.h"
#include "controls/Folio.h"
#include "controls/PruebaDeControles.h"
#include "support/SesionDePrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Hosts a single Folio and keeps its inner line edit at hand, because the focus, the selection and
// the blocked state belong to that box and not to the outer control.
class FolioTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        folio = aloja<Folio>(QStringLiteral("Folio"));
        caja = hijo<QLineEdit>("MskFolio");
        muestra();
    }

    Folio *folio = nullptr;
    QLineEdit *caja = nullptr;
};

struct CasoFolio {
    const char *caso;
    // A step is either text to type or, when the text is null, a single key to press.
    std::vector<Paso> pasos;
    const char *folio;
};

// Guards against a folio typed in part reading as another folio: the box reads as shown, blanks in place.
TEST_P(FolioTest, LecturaDeLoEscrito)
{
    // The deleted digit shows the rule best: after 12345, Home and Right put the caret behind the
    // 1, and Delete blanks the 2 without pulling the rest left, which gives "1 345".
    const CasoFolio casos[] = {
        {"untouched", {}, "     "},
        {"two digits", {{"12"}}, "12   "},
        {"five digits", {{"12345"}}, "12345"},
        {"a skipped position stays blank", {{"1"}, {nullptr, Qt::Key_Right}, {"2"}}, "1 2  "},
        {"a deleted digit leaves its blank",
            {{"12345"}, {nullptr, Qt::Key_Home}, {nullptr, Qt::Key_Right}, {nullptr, Qt::Key_Delete}}, "1 345"},
        {"no sixth digit", {{"123456"}}, "12345"},
        {"letters are refused", {{"a1b2"}}, "12   "},
    };
    ASSERT_TRUE(enfoca(folio));
    for (const CasoFolio &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // An empty string is accepted and leaves five blanks, so no case inherits digits from the
        // one before.
        ASSERT_TRUE(folio->setFolio(QString()));
        teclea(caso.pasos);
        EXPECT_EQ(folio->folio(), QString::fromLatin1(caso.folio));
        // The Qt property must give the same text as the getter, blanks included.
        EXPECT_EQ(folio->property("Folio").toString(), QString::fromLatin1(caso.folio));
    }
}

// A folio set by code is taken whole or refused whole: a letter, a sixth digit or a hyphen returns
// false and leaves 00012 in the box.
TEST_P(FolioTest, EscrituraPorCodigo)
{
    EXPECT_TRUE(folio->setFolio(QStringLiteral("00012")));
    EXPECT_EQ(folio->folio(), QStringLiteral("00012"));
    for (const char *rechazado : {"12a45", "123456", "1-2"}) {
        SCOPED_TRACE(rechazado);
        EXPECT_FALSE(folio->setFolio(QString::fromLatin1(rechazado)));
        EXPECT_EQ(folio->folio(), QStringLiteral("00012")) << "a refused folio leaves the box as it was";
    }
    // A short folio is filled with blanks on the right, not with zeros on the left, so "12" does
    // not become "00012".
    EXPECT_TRUE(folio->setFolio(QStringLiteral("12")));
    EXPECT_EQ(folio->folio(), QStringLiteral("12   "));
}

TEST_P(FolioTest, TeclasBloqueoYSeleccion)
{
    ASSERT_TRUE(folio->setFolio(QStringLiteral("12")));
    ASSERT_TRUE(enfoca(folio));
    EXPECT_EQ(caja->selectedText(), QStringLiteral("12   ")) << "entering selects every position";
    QSignalSpy f2(folio, &Folio::KeyDownF2);
    // F3 goes first to show that the signal answers F2 and not just any function key.
    tecla(Qt::Key_F3);
    EXPECT_EQ(f2.count(), 0);
    tecla(Qt::Key_F2);
    EXPECT_EQ(f2.count(), 1);

    // Blocking disables the inner box only. The control itself stays enabled, so the state must be
    // read from the box.
    folio->BloqueaFolio();
    EXPECT_FALSE(caja->isEnabled());
    EXPECT_TRUE(folio->isEnabled());
    folio->DesBloqueaFolio();
    EXPECT_TRUE(caja->isEnabled());
}

// Guards the host's validation: a refusal keeps the focus in the box, except for a control that does not
// cause validation (a close button).
TEST_P(FolioTest, ValidacionDelAnfitrion)
{
    // Parented to the dialog, which therefore deletes it.
    auto *cerrar = new QPushButton(QStringLiteral("&Cerrar"), &dialogo());
    cerrar->setProperty(CausesValidation, false);
    dialogo().layout()->addWidget(cerrar);
    // The focus starts outside the folio, and the spies are created afterwards, so the entry below
    // counts as exactly one.
    ASSERT_TRUE(enfoca(siguiente()));
    QSignalSpy entradas(folio, &Folio::GotFocus);
    QSignalSpy salidas(folio, &Folio::LostFocus);
    // Validate hands over a bool by reference, and setting it to true keeps the user in the box.
    // The slot has to run directly inside the signal for that answer to get back.
    QObject::connect(
        folio, &Folio::Validate, folio, [this](bool &cancelar) { cancelar = folio->folio().trimmed().isEmpty(); });

    ASSERT_TRUE(enfoca(folio));
    EXPECT_EQ(entradas.count(), 1);
    // The untouched box reads as five blanks, which trim to nothing, so the slot cancels the move.
    tecla(Qt::Key_Tab);
    // Waits instead of reading once, as the focus may come back a moment after the key press.
    ASSERT_TRUE(espera([this] { return foco() == caja; })) << "a blank folio keeps the focus";
    EXPECT_EQ(salidas.count(), 0);
    EXPECT_EQ(entradas.count(), 1) << "the focus never left the control";

    // The box is still blank, but the button does not cause validation, so this time the focus
    // leaves and LostFocus is reported.
    cerrar->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(foco(), cerrar);
    EXPECT_EQ(salidas.count(), 1);

    ASSERT_TRUE(enfoca(folio));
    // One digit is enough for this host: "7" with four blanks no longer trims to nothing, and Tab
    // goes through.
    escribe(QStringLiteral("7"));
    tecla(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(foco(), siguiente());
    EXPECT_EQ(salidas.count(), 2);
}

VELTA_EN_AMBOS_MOTORES(FolioTest);

// Hosts a CCT over five work centres. Its name, sector and zone labels show what a lookup found.
class CCTTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        // Besides two complete rows there is one with null fields, a short key 12A that would be
        // found by mistake if the gap in "12 A" were closed, and an all-digit key that does not
        // fit the mask.
        const QStringList filas = {
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('12ABC1234X', '087', '0001', 'ESCUELA NORTE', 'CALLE 1', 'S1',"
                           " 'Z01')"),
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('34DEF5678Y', '000', '0000', 'ESCUELA SUR', 'CALLE 2', 'S2',"
                           " 'Z02')"),
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('56GHI9012Z', NULL, NULL, 'ESCUELA SIN DATOS', NULL, NULL, NULL)"),
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('12A', '087', '0001', 'CLAVE CORTA', NULL, 'S3', 'Z03')"),
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('1234567890', '087', '0001', 'CLAVE ANTIGUA', NULL, 'S4', 'Z04')"),
        };
        ejecuta(filas);
        cct = aloja<CCT>(QStringLiteral("CCT"));
        caja = hijo<QLineEdit>("MskCCT");
        nombre = hijo<QLabel>("LblNombreCCT");
        sector = hijo<QLabel>("LblSector");
        zona = hijo<QLabel>("LblZonaEscolar");
        muestra();
    }

    // Types into the emptied box and leaves it with Tab.
    void escribeYSale(const std::vector<Paso> &pasos)
    {
        ASSERT_TRUE(enfoca(cct));
        // Emptied by keyboard, as a user would do it. With no steps given, the box is left blank.
        tecla(Qt::Key_A, Qt::ControlModifier);
        tecla(Qt::Key_Delete);
        teclea(pasos);
        // Leaving the box is what starts the lookup.
        tecla(Qt::Key_Tab);
        // Lets pending focus changes finish before the caller checks where the focus is.
        QCoreApplication::processEvents();
    }

    QStringList etiquetas() const { return {nombre->text(), sector->text(), zona->text()}; }

    CCT *cct = nullptr;
    QLineEdit *caja = nullptr;
    QLabel *nombre = nullptr;
    QLabel *sector = nullptr;
    QLabel *zona = nullptr;
};

struct CasoCCT {
    const char *caso;
    std::vector<Paso> pasos;
    const char *clave; // what CveCCT reads and the lookup sends
    bool existe;
    QStringList etiquetas;
    const char *municipio; // remembered keys after the lookup
    const char *localidad;
};

// Guards the lookup when the box is left: found, not found (the focus stays), untouched, null fields, and
// the key read exactly as typed (Qt's text() would close the gap "12 A" into "12A", another work centre).
TEST_P(CCTTest, BusquedaAlSalir)
{
    const QString noExiste = QStringLiteral("EL CT: < %1 > no existe, verifica. :(");
    // The order of the cases matters, because a key that is not found leaves the remembered
    // municipality and locality alone. The third and fourth cases expect 000 and 0000 only because
    // ESCUELA SUR was found just before them.
    const CasoCCT casos[] = {
        {"found", {{"12ABC1234X"}}, "12ABC1234X", true, {"ESCUELA NORTE", "S1", "Z01"}, "087", "0001"},
        {"typed in lower case", {{"34def5678y"}}, "34DEF5678Y", true, {"ESCUELA SUR", "S2", "Z02"}, "000", "0000"},
        {"not found keeps the last keys", {{"99ZZZ9999Z"}}, "99ZZZ9999Z", false,
            {noExiste.arg(QStringLiteral("99ZZZ9999Z")), "", ""}, "000", "0000"},
        {"a skipped position is part of the key", {{"12"}, {nullptr, Qt::Key_Space}, {"A"}}, "12 A", false,
            {noExiste.arg(QStringLiteral("12 A")), "", ""}, "000", "0000"},
        {"typed in part", {{"12A"}}, "12A", true, {"CLAVE CORTA", "S3", "Z03"}, "087", "0001"},
        {"null fields read empty", {{"56GHI9012Z"}}, "56GHI9012Z", true, {"ESCUELA SIN DATOS", "", ""}, "", ""},
        {"untouched", {}, "", false, {"", "", ""}, "", ""},
    };
    for (const CasoCCT &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A new spy for each case, so its count starts at zero.
        QSignalSpy despues(cct, &CCT::DespuesDeBuscarCT);
        escribeYSale(caso.pasos);
        EXPECT_EQ(cct->CveCCT(), QString::fromLatin1(caso.clave));
        EXPECT_EQ(cct->ExisteCCT(), caso.existe);
        EXPECT_EQ(etiquetas(), caso.etiquetas);
        EXPECT_EQ(cct->CveMunicipio(), QString::fromLatin1(caso.municipio));
        EXPECT_EQ(cct->CveLocalidad(), QString::fromLatin1(caso.localidad));
        // One signal per departure, whether the key was found, missing or blank.
        EXPECT_EQ(despues.count(), 1);
        // A blank key counts as not existing too, but only a typed key that is missing holds the
        // focus.
        const bool retenido = !caso.existe && caso.clave[0] != '\0';
        if (retenido)
            EXPECT_TRUE(espera([this] { return foco() == caja; })) << "the focus stays in the box";
        else
            EXPECT_EQ(foco(), siguiente());
    }
    // A missing key is reported in the name label, so no prompt may appear.
    EXPECT_TRUE(prompts().vacio());
}

// Guards a refused key against trapping the user: leaving again looks up again; an emptied box lets go.
TEST_P(CCTTest, ClaveInexistenteRetieneHastaCorregir)
{
    QSignalSpy despues(cct, &CCT::DespuesDeBuscarCT);
    escribeYSale({{"99ZZZ9999Z"}});
    ASSERT_TRUE(espera([this] { return foco() == caja; }));
    // Nothing was corrected, so Tab must search again and hold the focus again, which raises the
    // count to 2.
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(espera([this] { return foco() == caja; }));
    EXPECT_EQ(despues.count(), 2);
    // With the box emptied the focus may leave. That departure still signals, making three.
    escribeYSale({});
    EXPECT_EQ(foco(), siguiente());
    EXPECT_EQ(etiquetas(), QStringList({"", "", ""}));
    EXPECT_EQ(despues.count(), 3);
}

// Covers setting a key by code, which shares the labels, flag and signal with the lookup on
// leaving but treats the box differently: only a key that is found replaces what the box holds.
TEST_P(CCTTest, EstableceCT)
{
    QSignalSpy despues(cct, &CCT::DespuesDeBuscarCT);
    cct->EstableceCT(QStringLiteral("12ABC1234X"));
    EXPECT_EQ(cct->CveCCT(), QStringLiteral("12ABC1234X"));
    EXPECT_TRUE(cct->ExisteCCT());
    EXPECT_EQ(nombre->text(), QStringLiteral("ESCUELA NORTE"));

    cct->EstableceCT(QStringLiteral("99ZZZ9999Z"));
    EXPECT_EQ(cct->CveCCT(), QStringLiteral("12ABC1234X")) << "a key not found leaves the box";
    EXPECT_FALSE(cct->ExisteCCT());
    EXPECT_EQ(nombre->text(), QStringLiteral("EL CT: < 99ZZZ9999Z > no existe, verifica. :("));
    // The municipality is still that of 12ABC1234X, matching the key left in the box.
    EXPECT_EQ(cct->CveMunicipio(), QStringLiteral("087"));

    // An empty key clears the labels but not the box, and it signals like the other calls.
    cct->EstableceCT(QString());
    EXPECT_EQ(cct->CveCCT(), QStringLiteral("12ABC1234X"));
    EXPECT_EQ(etiquetas(), QStringList({"", "", ""}));
    EXPECT_EQ(despues.count(), 3);

    // A stored key the mask cannot show reads back as stored, so that saving keeps it.
    cct->EstableceCT(QStringLiteral("1234567890"));
    EXPECT_EQ(cct->CveCCT(), QStringLiteral("1234567890"));
    EXPECT_EQ(nombre->text(), QStringLiteral("CLAVE ANTIGUA"));

    cct->LimpiaControles();
    EXPECT_EQ(cct->CveCCT(), QString());
    EXPECT_EQ(caja->displayText(), QStringLiteral("          ")) << "the mask is back";
    EXPECT_EQ(etiquetas(), QStringList({"", "", ""}));
    EXPECT_TRUE(cct->ExisteCCT()) << "LimpiaControles leaves the flag";
    // Four calls to EstableceCT gave four signals, so clearing adds none.
    EXPECT_EQ(despues.count(), 4);

    // Renaming the table makes the next query fail. It goes through bdDelDuenio() rather than
    // bd().
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Ctba RENAME TO Escondida"));
    // Set by code, a database failure reaches the caller as ErrorBD. On leaving the box it becomes
    // a prompt instead, as the next test checks.
    EXPECT_THROW(cct->EstableceCT(QStringLiteral("12ABC1234X")), ErrorBD);
    // Gives the table its name back, so that nothing run afterwards finds it missing.
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Escondida RENAME TO Ctba"));
}

// Guards against a failed lookup holding the user in the box or ending the program: it is reported.
TEST_P(CCTTest, FallaDeLaBusquedaAlSalir)
{
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Ctba RENAME TO Escondida"));
    QSignalSpy despues(cct, &CCT::DespuesDeBuscarCT);
    escribeYSale({{"12ABC1234X"}});
    // The flag is false and the key is not blank, which would normally hold the focus. A failed
    // query is different from a missing key and must let the user go on.
    EXPECT_EQ(foco(), siguiente());
    EXPECT_FALSE(cct->ExisteCCT());
    EXPECT_EQ(despues.count(), 1);
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    // Only the opening is compared, so whatever follows it in the message may vary.
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(QStringLiteral("No es posible consultar el centro de trabajo.")));
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Escondida RENAME TO Ctba"));
}

VELTA_EN_AMBOS_MOTORES(CCTTest);

// Hosts both masked controls together, so one table of cases can try the same clicks on each.
class CajasConMascaraTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        aloja<Folio>(QStringLiteral("Folio"));
        aloja<CCT>(QStringLiteral("CCT"));
        muestra();
    }
};

// Guards against a click into the blanks of a masked box leaving the caret past the positions that take typing,
// where the digits typed next are lost: entering with the click, clicking again in the box, after part of the key.
TEST_P(CajasConMascaraTest, ClicEnLosBlancosYTecleo)
{
    // Each row ends in what the box must display. For the folio typed in part, 12 is already
    // there, the click lands in the blanks behind it, and 34 must continue from the third position
    // to give "1234 ".
    const struct {
        const char *caso;
        const char *caja;
        const char *antes; // typed before the click, the focus left in the box
        bool enfocada; // whether the box has the focus when it is clicked
        const char *tecleado;
        const char *mostrado;
    } casos[] = {
        {"folio entered with the click", "MskFolio", "", false, "12", "12   "},
        {"folio clicked again", "MskFolio", "", true, "12", "12   "},
        {"folio typed in part", "MskFolio", "12", true, "34", "1234 "},
        {"work centre entered with the click", "MskCCT", "", false, "12abc1234x", "12ABC1234X"},
        {"work centre clicked again", "MskCCT", "", true, "12", "12        "},
        {"work centre typed in part", "MskCCT", "12", true, "abc", "12ABC     "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto *caja = hijo<QLineEdit>(caso.caja);
        ASSERT_TRUE(enfoca(caja));
        // Rows share the two boxes, so each one starts by emptying its own.
        tecla(Qt::Key_A, Qt::ControlModifier);
        tecla(Qt::Key_Delete);
        escribe(QString::fromLatin1(caso.antes));
        // Moves the focus away so that the click itself is what enters the box.
        if (!caso.enfocada) {
            ASSERT_TRUE(enfoca(siguiente()));
        }
        escribeTrasClicAlFinal(caja, QString::fromLatin1(caso.tecleado));
        // displayText() keeps the mask's blanks, which text() drops, so a digit in the wrong
        // position would show.
        EXPECT_EQ(caja->displayText(), QString::fromLatin1(caso.mostrado));
    }
    EXPECT_TRUE(prompts().vacio());
}

VELTA_EN_AMBOS_MOTORES(CajasConMascaraTest);

} // namespace
