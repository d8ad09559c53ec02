/*
 * Exercises the DatosCapturaInicial panel, hosted in a dialog over seeded tables: a matter is
 * asked for by folio, year and area, and is either shown or refused with the previous one left in
 * place. The fixture seeds four matters before it creates the panel and gives it the user's area,
 * and the tests reach everything through that one panel. busca() drives a lookup the way a user
 * would, by filling the keys and clicking the button. Outcomes are read from the panel's getters,
 * its child widgets, the ExisteFolio signal and the recorded prompts. Tests that need further
 * matters insert them before looking them up.
 */
#include "controls/DatosCapturaInicial.h"
#include "app/Generales.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/PruebaDeControles.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

// Hosts one panel over matters that differ in status and routing, so that a test picks a situation
// by choosing a folio: 00001 is turned to internal area 001, 00002 is only captured, 00003 is
// turned to internal area 002, and 00004 also has a routing row of another area.
class DatosCapturaInicialTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        // These rows come before the panel is created and its lists are filled, so internal area
        // 002 of area 001, state AB and the work centre already exist when something asks for
        // them.
        ejecuta({QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                "('001', '002', 'ARCHIVO', '')"),
            QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('AB', 'ALTO BOSQUE')"),
            QStringLiteral("INSERT INTO Ctba (CT, Nombre, Sector, ZonaEScolar) VALUES ('29DPR0001K', 'ESCUELA UNO',"
                           " '05', '012')")});
        // The only seeded matter with a work centre. It is also the one the refusal test shows
        // before each case, as the matter that must survive.
        insertaAsuntoTurnado(bd(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"),
            {QStringLiteral("001")}, {{QStringLiteral("CT"), QStringLiteral("29DPR0001K")}});
        // Captured but never turned, so whether it may be shown depends on the panel's mode.
        insertaAsuntoCapturado(bd(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
        insertaAsuntoTurnado(
            bd(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"), {QStringLiteral("002")});
        // Routed to internal area "001", but of area "002": not the user's.
        insertaAsuntoTurnado(bd(), QStringLiteral("00004"), QStringLiteral("2026"), QStringLiteral("001"));
        // This row puts folio 00004 under area 002 with internal area 000. The refusal test looks
        // the folio up as internal area 000, where it is shown, and as 001, where it is refused.
        bd().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) "
                                    "VALUES ('00004', '2026', '001', '002', '000')"));
        panel = aloja<DatosCapturaInicial>(QStringLiteral("DatosCapturaInicial"));
        panel->EstableceAnio();
        panel->LlenaCmbAreas();
        panel->EstableceArea(QStringLiteral("001"));
        // The starting user is area 001 with internal area 000. The refusal test changes the
        // internal area for each case and sets 000 again before the next one.
        panel->CveAreaUsuario(QStringLiteral("001"));
        panel->CveAreaIntUsuario(QStringLiteral("000"));
        muestra();
    }

    // Looks a matter up through the panel's own inputs and button rather than by calling the
    // lookup, so the button's wiring is covered too. The area is not touched: it stays as the
    // fixture or the test left it.
    void busca(const QString &folio, const QString &anio = QStringLiteral("2026"))
    {
        // Emptied first so that nothing of the last folio is left in the box when the one asked
        // for is blank.
        hijo<QLineEdit>("MskFolio")->clear();
        panel->AsignaFolioAControl(folio);
        panel->AsignaAnioACombo(anio);
        QTest::mouseClick(hijo<QPushButton>("CmdRecuperaDatos"), Qt::LeftButton);
    }

    DatosCapturaInicial *panel = nullptr;
};

// Guards a refused lookup against showing, signalling or keeping anything of the refused matter, and the
// refusal against depending on anything but the mode, the status and the internal area.
TEST_P(DatosCapturaInicialTest, RechazosDejanElAsuntoAnterior)
{
    const QString paraTurnar = QStringLiteral(
        "El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas, verifique. :)");
    // One row per lookup. folioPedido and anioPedido are what Folio() and Anio() must read
    // afterwards: the key asked for, even when it is refused, as with 00099 or the year 26. The
    // blank folio is the exception, since it reads back as 00001, the matter still shown.
    const struct {
        const char *caso;
        const char *folio;
        const char *anio;
        ModoSeguimiento modo;
        const char *areaInt;
        QString mensaje; // empty: shown
        const char *folioPedido;
        const char *anioPedido;
    } casos[] = {
        {"folio en blanco", "", "2026", ModoSeguimiento::Turnar, "000", QStringLiteral("Proporcione un folio válido"),
            "00001", "2026"},
        {"año de dos cifras", "00002", "26", ModoSeguimiento::Turnar, "000",
            QStringLiteral("Debe proporcionar el año de 4 dígitos, verifique. :("), "00002", "26"},
        {"folio inexistente", "00099", "2026", ModoSeguimiento::Turnar, "000",
            QStringLiteral("No existe el registro con el folio 00099 del año 2026"), "00099", "2026"},
        {"por turnar en Seguimiento", "00002", "2026", ModoSeguimiento::Seguimiento, "000", paraTurnar, "00002",
            "2026"},
        {"por turnar en Consulta", "00002", "2026", ModoSeguimiento::Consulta, "000", paraTurnar, "00002", "2026"},
        {"por turnar en Turnar", "00002", "2026", ModoSeguimiento::Turnar, "000", QString(), "00002", "2026"},
        {"por turnar en SeguimientoConsulta", "00002", "2026", ModoSeguimiento::SeguimientoConsulta, "000", QString(),
            "00002", "2026"},
        {"por turnar sin modo", "00002", "2026", ModoSeguimiento::Ninguno, "000", QString(), "00002", "2026"},
        {"otra área interna", "00003", "2026", ModoSeguimiento::Seguimiento, "001",
            QStringLiteral("El asunto con el folio 00003 existe pero le corresponde a otra área interna, verifique :)"),
            "00003", "2026"},
        {"misma área interna de otra área", "00004", "2026", ModoSeguimiento::Seguimiento, "000", QString(), "00004",
            "2026"},
        {"área interna de otra área", "00004", "2026", ModoSeguimiento::Seguimiento, "001",
            QStringLiteral("El asunto con el folio 00004 existe pero le corresponde a otra área interna, verifique :)"),
            "00004", "2026"},
        {"su área interna", "00001", "2026", ModoSeguimiento::Seguimiento, "001", QString(), "00001", "2026"},
    };
    // Tells the two outcomes apart: one signal for a matter that is shown, none for a refused one.
    QSignalSpy existe(panel, &DatosCapturaInicial::ExisteFolio);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        existe.clear();
        // Each case starts by showing 00001 under a mode and internal area that accept it. Without
        // this, a refusal would be compared with whatever the previous case had left.
        panel->Modo(ModoSeguimiento::Turnar);
        panel->CveAreaIntUsuario(QStringLiteral("000"));
        busca(QStringLiteral("00001"));
        ASSERT_EQ(existe.count(), 1);
        existe.clear();
        // Drops earlier prompts, so the counts below belong to this case alone.
        prompts().limpia();

        // Mode and internal area are set just before the lookup under test, after the starting
        // matter has been shown under its own settings.
        panel->Modo(c.modo);
        panel->CveAreaIntUsuario(QString::fromLatin1(c.areaInt));
        busca(QString::fromLatin1(c.folio), QString::fromLatin1(c.anio));
        EXPECT_EQ(panel->Folio(), QString::fromLatin1(c.folioPedido));
        EXPECT_EQ(panel->Anio(), QString::fromLatin1(c.anioPedido));
        // An empty message means the matter must be shown: no prompt, one signal, and the shown
        // key moved to the folio asked for.
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(existe.count(), 1);
            EXPECT_EQ(panel->ClaveMostrada().Folio, QString::fromLatin1(c.folio));
            continue;
        }
        // ASSERT rather than EXPECT, because ultimo() on the next line needs a prompt to exist.
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(prompts().ultimo().texto, c.mensaje);
        EXPECT_EQ(existe.count(), 0);
        // The key asked for and the key shown are separate. After refusing 00099, Folio() reads
        // 00099 while ClaveMostrada() is still 00001, 2026, area 001, and the fields below must
        // agree with the shown key.
        EXPECT_EQ(panel->ClaveMostrada(),
            (ClaveAsunto{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")}));
        EXPECT_EQ(panel->ReferenciaAsunto(), QStringLiteral("REF-00001"));
        EXPECT_EQ(panel->CveEstatusSegui(), QStringLiteral("TURNADOA"));
        EXPECT_EQ(panel->CveAreaEnt(), QStringLiteral("001"));
    }
}

// Guards the shown fields and members, the places (home state, other state, missing names), the work centre
// of one matter not staying for the next, and the attachments button following the shown matter's files.
TEST_P(DatosCapturaInicialTest, MuestraElAsuntoYSusLugares)
{
    // The opposite of 00001 in each respect checked below: a state other than the home one with
    // its locality as free text, zero keys for the subscriber's municipality and locality, a due
    // date, and no work centre.
    insertaAsuntoCapturado(bd(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveEstadoRepublica"), QStringLiteral("AB")},
            {QStringLiteral("OtraLocalidad"), QStringLiteral("VILLA LEJANA")},
            {QStringLiteral("CveLocaSuscriptor"), QStringLiteral("0000")},
            {QStringLiteral("CveMuniSuscriptor"), QStringLiteral("000")},
            {QStringLiteral("FechaVencimiento"), QDateTime(QDate(2026, 4, 1), QTime(0, 0))}});
    // Same folio and year in another area, with a file: not this matter's.
    insertaAsuntoCapturado(bd(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("002"));
    // Both lookups below are made as area 001. The file of 00005 belongs to area 002 and must not
    // bring up the button, while the file of 00001 belongs to area 001 and must.
    ejecuta({QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo) VALUES"
                            " ('00005', '2026', '002', 'a.png')"),
        QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo) VALUES"
                       " ('00001', '2026', '001', 'b.png')"),
        // No locality: no names.
        QStringLiteral("UPDATE DetalleDelAsunto SET CveLocaInteresado = NULL WHERE Folio = '00002'")});
    auto *adjuntos = hijo<QPushButton>("CmdArchivosAdjuntos");
    auto *otroOrigen = hijo<QLineEdit>("TxtOtroOrigen");
    auto *municipio = hijo<QLabel>("LblMunicipioInteresado");
    auto *ct = hijo<QLineEdit>("MskCCT");

    busca(QStringLiteral("00001"));
    EXPECT_EQ(panel->ReferenciaAsunto(), QStringLiteral("REF-00001"));
    EXPECT_EQ(panel->TipoDocto(), QStringLiteral("OFICIO"));
    EXPECT_EQ(panel->CategoriaAsunto(), QStringLiteral("OTROS"));
    EXPECT_EQ(panel->TipoAsunto(), QStringLiteral("VARIOS"));
    EXPECT_EQ(panel->OrigenDocto(), QStringLiteral("OTRO"));
    EXPECT_EQ(panel->FechaEmision(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(panel->FechaRecepcion(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(hijo<QLabel>("LblGeneroSuscriptor")->text(), QStringLiteral("HOMBRE"));
    EXPECT_EQ(hijo<QLabel>("LblEstadoRepInteresado")->text(), QStringLiteral("ESTADO LOCAL"));
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->text(), QStringLiteral("DG"));
    EXPECT_EQ(hijo<QLabel>("LblInicialesDelArea")->toolTip(), QStringLiteral("DIRECCIÓN GENERAL"));
    EXPECT_EQ(panel->ResumenAsunto(), QStringLiteral("SOLICITA 00001"));
    EXPECT_EQ(panel->MunicipioSuscriptor(), QStringLiteral("CAPITAL"));
    EXPECT_EQ(panel->LocalidadInteresado(), QStringLiteral("CAPITAL"));
    // For the home state the municipality label is visible and the free-text origin box hidden.
    // Matter 00005 below expects the reverse.
    EXPECT_TRUE(municipio->isVisible());
    EXPECT_FALSE(otroOrigen->isVisible());
    // The value is two blanks, not an empty string, and the comparison is exact.
    EXPECT_EQ(panel->AsuntoAceptado(), QStringLiteral("  "));
    EXPECT_EQ(panel->GeneroDocto(), QStringLiteral("el"));
    // Here the time of day is kept, unlike the reception date above, which reads as a date only.
    EXPECT_EQ(panel->FechaEnvioALaUAS(), QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    EXPECT_FALSE(panel->TieneFechaVencimiento());
    EXPECT_EQ(ct->text(), QStringLiteral("29DPR0001K"));
    EXPECT_EQ(hijo<QLabel>("LblNombreCCT")->text(), QStringLiteral("ESCUELA UNO"));
    EXPECT_TRUE(adjuntos->isVisible());

    // Looked up straight after 00001, so anything the panel failed to reset would show here as the
    // previous matter's data.
    busca(QStringLiteral("00005"));
    EXPECT_TRUE(otroOrigen->isVisible());
    EXPECT_EQ(otroOrigen->text(), QStringLiteral("VILLA LEJANA"));
    EXPECT_FALSE(municipio->isVisible());
    EXPECT_EQ(panel->MunicipioSuscriptor(), QStringLiteral("SIN MUNICIPIO"));
    EXPECT_EQ(panel->LocalidadSuscriptor(), QStringLiteral("SIN LOCALIDAD"));
    EXPECT_TRUE(panel->TieneFechaVencimiento());
    // 00001 left 29DPR0001K in this box. A matter without a work centre must empty both the box
    // and the name beside it.
    EXPECT_EQ(ct->text(), QString());
    EXPECT_EQ(hijo<QLabel>("LblNombreCCT")->text(), QString());
    EXPECT_FALSE(adjuntos->isVisible());
    // The button is withdrawn by hiding it and is not disabled as well.
    EXPECT_TRUE(adjuntos->isEnabled());

    busca(QStringLiteral("00002"));
    EXPECT_TRUE(municipio->isVisible());
    // Only the locality key was set to null, yet the municipality reads as an error text too: the
    // interested party's two names go missing together, while the subscriber's are unaffected.
    EXPECT_EQ(panel->MunicipioInteresado(), QStringLiteral("Municipio Erroneo (corregir)"));
    EXPECT_EQ(panel->LocalidadInteresado(), QStringLiteral("Localidad Erronea (corregir)"));
    EXPECT_EQ(panel->MunicipioSuscriptor(), QStringLiteral("CAPITAL"));

    // Clearing empties the shown key and its fields but leaves the folio asked for, so 00002 still
    // reads back from Folio().
    panel->LimpiaControles();
    EXPECT_TRUE(panel->ClaveMostrada().vacia());
    EXPECT_EQ(panel->ReferenciaAsunto(), QString());
    EXPECT_EQ(panel->Folio(), QStringLiteral("00002"));
    EXPECT_FALSE(municipio->isVisible());
}

// Guards against stored names cut while the panel has room for them (a subscriber's dependency, the interested
// party's municipality and locality), the interested party's values drawn shorter than the subscriber's, and a
// value longer than its room shown only in part, or widening the window.
TEST_P(DatosCapturaInicialTest, ValoresEnterosDondeHayLugar)
{
    const QString dependencia = QStringLiteral("SINDICATO DE TRABAJADORES DE LA EDUCACIÓN");
    const QString lugar = QStringLiteral("SAN PEDRO TEXCALCO");
    // The interested party's municipality is 087 in the seeded matters, so renaming it and its
    // localities makes the labels below show a longer name.
    ejecuta({QStringLiteral("UPDATE Municipios SET Nombre = '%1' WHERE CveMunicipio = '087'").arg(lugar),
        QStringLiteral("UPDATE Localidades SET Nombre = '%1' WHERE CveMunicipio = '087'").arg(lugar)});
    insertaAsuntoCapturado(bd(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("DependenciaSuscriptor"), dependencia}});

    // At the panel's own width the dependency does not fit: the mouse resting on it shows it whole.
    const QSize antes = dialogo().size();
    busca(QStringLiteral("00005"));
    auto *dependenciaSuscriptor = hijo<QLabel>("LblDependenciaSuscriptor");
    EXPECT_EQ(dependenciaSuscriptor->text(), dependencia);
    // A precondition for the help check: if the text fitted at this width, there would be nothing
    // for the tooltip to make up for.
    ASSERT_FALSE(seVeEntero(dependenciaSuscriptor));
    EXPECT_EQ(ayudaAlSenalar(dependenciaSuscriptor), dependencia);
    EXPECT_EQ(dialogo().size(), antes) << "a long value does not widen the window";

    // Widened as the screens that hold the panel are, the room goes to the values that need it.
    dialogo().resize(1100, dialogo().height());
    // A resize may take effect later, so the test waits for the width and stops if the window
    // never reaches it.
    ASSERT_TRUE(espera([this] { return dialogo().width() == 1100; }));
    // Lets pending layout work finish, since the labels are measured next.
    QCoreApplication::processEvents();
    for (const char *nombre : {"LblDependenciaSuscriptor", "LblMunicipioInteresado", "LblLocalidadInteresado",
             "LblMunicipioSuscriptor", "LblEstadoRepInteresado"}) {
        SCOPED_TRACE(nombre);
        auto *dato = hijo<QLabel>(nombre);
        EXPECT_TRUE(seVeEntero(dato)) << dato->text().toStdString() << " in " << dato->width() << " px";
        EXPECT_EQ(ayudaAlSenalar(dato), QString()) << "a value seen whole needs no help";
    }
    EXPECT_EQ(hijo<QLabel>("LblMunicipioInteresado")->text(), lugar);
    for (const char *interesado : {"LblNombreInteresado", "LblColoniaInteresado", "LblMunicipioInteresado"})
        EXPECT_GE(hijo<QLabel>(interesado)->height(), hijo<QLabel>("LblNombreSuscriptor")->height()) << interesado;
}

// Guards the year list against doubling, the area choice against Esc losing the user's area, and Enter in the
// three keys against moving on without looking the matter up under EnterComoTab.
TEST_P(DatosCapturaInicialTest, AnioAreaYEnter)
{
    auto *anio = hijo<CmbClaveDescrip>("CmbAnio");
    // The fixture has already called this once. The second call must leave two entries, not four,
    // with the current year chosen.
    panel->EstableceAnio();
    EXPECT_EQ(anio->ListCount(), 2);
    EXPECT_EQ(anio->Text(), QString::number(QDate::currentDate().year()));

    auto *areas = hijo<CmbClaveDescrip>("CmbAreas");
    auto *listaDeAreas = areas->findChild<QComboBox *>();
    // The items end with the area's key, so the key is matched at the end of the text.
    eligeDeLaLista(listaDeAreas, listaDeAreas->findText(QStringLiteral("002"), Qt::MatchEndsWith));
    EXPECT_EQ(panel->CveAreaQTurnaAsunto(), QStringLiteral("002"));
    ASSERT_TRUE(enfoca(areas));
    // Esc must bring back 001, the area the fixture set, and not leave 002 or an empty choice.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(panel->CveAreaQTurnaAsunto(), QStringLiteral("001"));
    muestra(); // the bare host dialog closes on Esc

    // From here Enter acts as Tab in the dialog, which would carry the focus out of a key box
    // unless the panel answers Enter itself.
    EnterComoTab(&dialogo());
    QSignalSpy existe(panel, &DatosCapturaInicial::ExisteFolio);
    panel->AsignaFolioAControl(QStringLiteral("00001"));
    panel->AsignaAnioACombo(QStringLiteral("2026"));
    // Assigning the keys by code does not look anything up, so every signal counted below comes
    // from a key press.
    EXPECT_EQ(existe.count(), 0);
    int esperadas = 0;
    // The casts give the list one element type, since the three controls are of different classes.
    for (QWidget *w : {static_cast<QWidget *>(areas), static_cast<QWidget *>(hijo<QLineEdit>("MskFolio")),
             static_cast<QWidget *>(anio)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(enfoca(w));
        // Keeps the widget that really holds the focus, which may be a child of w, so the check
        // below compares like with like.
        QWidget *antes = foco();
        tecla(Qt::Key_Return);
        // Each of the three controls adds exactly one lookup, so the expected count runs 1, 2, 3.
        EXPECT_EQ(existe.count(), ++esperadas);
        EXPECT_EQ(foco(), antes);
    }
    // Elsewhere Enter still moves on.
    ASSERT_TRUE(enfoca(hijo<QPushButton>("CmdRecuperaDatos")));
    // Here Enter only moves the focus. The count stays at 3, which shows that it did not press the
    // lookup button on the way.
    tecla(Qt::Key_Return);
    EXPECT_NE(foco(), hijo<QPushButton>("CmdRecuperaDatos"));
    EXPECT_EQ(existe.count(), esperadas);
}

// GoogleTest runs TEST_P bodies only for a suite that has been instantiated, so a fixture that
// uses them needs a line of this kind.
VELTA_EN_AMBOS_MOTORES(DatosCapturaInicialTest);

} // namespace
