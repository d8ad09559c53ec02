/*
 * Checks the letters filled from Word templates at two levels. The first tests fill a template
 * from one sample set of data, save it and read the fields of the saved document back, comparing
 * which fields are left and what they hold; there a removed field and an empty one are different
 * results. The later ones work through the screen, where the buttons of the letters tab make files
 * in a temporary folder and a hook in the session stands in for the program that opens them.
 */
#include "legacy/CartasSeguimiento.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "legacy/PantallaLegado.h"
#include "platform/PlantillaWord.h"
#include "support/LecturaDeArchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using Campos = std::map<QString, QString>;
using C = CartaSeguimiento;

// Stands for the current day, so the letter's date does not depend on the clock: it is read back
// as 7, septiembre and 2026.
const QDate Hoy(2026, 9, 7);

// One complete matter whose values differ enough to betray a swapped field. Tests take a fresh
// copy and change just what their case is about, so a new value here shifts the expectations of
// several tests at once.
DatosCarta datos()
{
    DatosCarta d;
    d.Folio = QStringLiteral("00012");
    d.Anio = QStringLiteral("2026");
    d.Iniciales = QStringLiteral("SP");
    d.ReferenciaAsunto = QStringLiteral("OF-77/2026");
    d.NombreSuscriptor = QStringLiteral("ANA O'BRIEN");
    d.CargoSuscriptor = QStringLiteral("DIRECTORA");
    d.DependenciaSuscriptor = QStringLiteral("ESCUELA 5 DE MAYO");
    d.GeneroSuscriptor = QStringLiteral("M");
    d.MunicipioSuscriptor = QStringLiteral("SAN PEDRO");
    d.LocalidadSuscriptor = QStringLiteral("EL CARMEN");
    d.NombreInteresado = QStringLiteral("LUIS PAZ");
    d.MunicipioInteresado = QStringLiteral("ALTAMIRA");
    d.LocalidadInteresado = QStringLiteral("LA PALMA");
    d.TipoDocto = QStringLiteral("OFICIO");
    d.GeneroDocto = QStringLiteral("el");
    // Issue, reception and sending fall on 2, 5 and 6 March, so a letter that takes the wrong one
    // is noticed: the agreement wants 02/03/2008 in Text3 and 06/03/2008 in Text5, the latter
    // without its 10:30.
    d.FechaEmision = QStringLiteral("02/03/2008");
    d.FechaRecepcion = QStringLiteral("05/03/2008");
    d.DiaDeRecepcion = QDate(2008, 3, 5);
    d.FechaEnvioALaUAS = QDateTime(QDate(2008, 3, 6), QTime(10, 30));
    d.CategoriaAsunto = QStringLiteral("PETICIÓN");
    d.TipoAsunto = QStringLiteral("MOBILIARIO");
    d.OrigenDocto = QStringLiteral("ESCUELA");
    d.ResumenAsunto = QStringLiteral("SOLICITA BANCAS");
    d.NombreFuncionario = QStringLiteral("PEDRO GIL");
    d.DescripCargo = QStringLiteral("DIRECTOR DE PLANTELES");
    d.NombreDependencia = QStringLiteral("DIRECCIÓN DE PLANTELES");
    d.Domicilio = QStringLiteral("AV. CENTRAL 10");
    d.Telefono = QStringLiteral("555-0101");
    d.CveInstruccionAsunto = QStringLiteral("C");
    d.InstruccionAsunto = QStringLiteral("PARA SU ATENCIÓN");
    // The blanks matter: the agreement copies them as they are into Text34, while the routing
    // letter trims and lowers the text to urgente.
    d.PrioridadAsunto = QStringLiteral("  URGENTE ");
    d.FechaDeAcuerdo = QStringLiteral("05/03/2008 11:15");
    d.Indicacion = QStringLiteral("ATENDER HOY");
    d.NombreTitularEnt = QStringLiteral("MARTA SOL");
    d.NombreSecretarioTit = QStringLiteral("RAÚL MAR");
    return d;
}

class Cartas : public ::testing::Test {
protected:
    // The letter's file as the user gets it, filled from the program's template.
    QString guarda(C cual, const DatosCarta &d, const QDate &hoy = Hoy)
    {
        PlantillaWord documento(QStringLiteral(":/plantillas/") + QString::fromLatin1(Definicion(cual).plantilla));
        LlenaCarta(documento, cual, d, hoy);
        // Counting up gives a new name per letter, since one test saves many into the same folder
        // and must not write over an earlier one.
        const QString ruta = m_carpeta.filePath(QStringLiteral("carta%1.docx").arg(++m_n));
        documento.guarda(ruta);
        return ruta;
    }
    // Its fields read back from the file.
    Campos carta(C cual, const DatosCarta &d, const QDate &hoy = Hoy)
    {
        Campos r;
        // Goes through a saved file and not the document in memory, so that saving is checked as
        // well. Fields with the same name would collapse into the last one.
        for (const CampoDocx &c : camposDocx(guarda(cual, d, hoy)))
            r[c.nombre] = c.resultado;
        return r;
    }

    QTemporaryDir m_carpeta;
    int m_n = 0;
};

// The names come in the map's order, which is by character and not by number: Text10 stands before
// Text2. A list compared with them has to be sorted first.
QStringList nombres(const Campos &c)
{
    QStringList r;
    for (const auto &[nombre, valor] : c)
        r << nombre;
    return r;
}

QStringList numerados(const char *prefijo, std::initializer_list<int> numeros)
{
    QStringList r;
    for (int n : numeros)
        r << QString::fromLatin1(prefijo) + QString::number(n);
    return r;
}

// Guards every letter against a template that lacks a field the letter writes, a spare field or an empty
// summary piece left in the letter, and a value written into another letter's field.
TEST_F(Cartas, CadaCartaLlenaSusCamposYQuitaLosDemas)
{
    struct Caso {
        C carta;
        QStringList campos;
    };
    // What is not listed must be gone. The sample summary fits in a single piece, so
    // TurnoConCaracter keeps Text16 but not Text17 to Text21, and Acuerdo keeps Text10 but not
    // Text21 to Text25. A field added to a letter has to be added to its list here.
    const std::vector<Caso> casos = {
        {C::AsuntosDelSecretario,
            {QStringLiteral("Text1"), QStringLiteral("Text10"), QStringLiteral("Text11"), QStringLiteral("Text12"),
                QStringLiteral("Text13"), QStringLiteral("Text16"), QStringLiteral("Text2"),
                QStringLiteral("TextInd")}},
        {C::TurnoConCaracter,
            numerados("Text", {1, 10, 11, 12, 13, 14, 15, 16, 2, 27, 3, 4, 5, 6, 7, 8, 9})
                + QStringList{QStringLiteral("Texto28"), QStringLiteral("Texto29")}},
        {C::TurnoConInstruccion,
            numerados("Text", {1, 10, 11, 12, 14, 16, 2, 27, 3, 36, 4, 5, 6, 7, 8, 9})
                + QStringList{QStringLiteral("Texto28"), QStringLiteral("Texto29")}},
        {C::AcuseDeRecibo, numerados("Text", {1, 10, 11, 12, 13, 14, 15, 16, 2, 27, 28, 29, 3, 30, 31, 4, 5, 9})},
        {C::Acuerdo,
            numerados(
                "Text", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 2, 3, 31, 32, 33, 34, 35, 36, 37, 38, 4, 5, 6, 7, 8, 9})
                + QStringList{QStringLiteral("TxtDomicilio"), QStringLiteral("TxtTel")}},
        {C::Interesado,
            numerados("Text", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 2, 31, 32, 33})
                + QStringList{QStringLiteral("TxtDomicilio"), QStringLiteral("TxtTel")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(Definicion(caso.carta).boton);
        const Campos c = carta(caso.carta, datos());
        QStringList esperados = caso.campos;
        esperados.sort();
        EXPECT_EQ(nombres(c), esperados);
        EXPECT_EQ(c.at(QStringLiteral("Text1")), QStringLiteral("00012/2026/SP"));
    }

    const Campos secretario = carta(C::AsuntosDelSecretario, datos());
    EXPECT_EQ(secretario.at(QStringLiteral("TextInd")), QStringLiteral("C"));
    EXPECT_EQ(secretario.at(QStringLiteral("Text10")), QStringLiteral("SOLICITA BANCAS"));
    EXPECT_EQ(secretario.at(QStringLiteral("Text16")), QStringLiteral("LUIS PAZ"));

    const Campos acuerdo = carta(C::Acuerdo, datos());
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text3")), QStringLiteral("02/03/2008"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text5")), QStringLiteral("06/03/2008"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text8")), QStringLiteral("OFICIO"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text15")), QStringLiteral("EL CARMEN"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text18")), QStringLiteral("LA PALMA"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text34")), QStringLiteral("  URGENTE "));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text35")), QStringLiteral("PARA SU ATENCIÓN"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text36")), QStringLiteral("05/03/2008 11:15"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("TxtTel")), QStringLiteral("555-0101"));
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text37")), QStringLiteral("ATENDER HOY"));
    // The second piece of the indication stays in the letter as an empty field; the empty pieces
    // of the summary are removed instead. Reading it with at also proves that it is there, as a
    // missing name would throw.
    EXPECT_EQ(acuerdo.at(QStringLiteral("Text38")), QString());

    const Campos interesado = carta(C::Interesado, datos());
    EXPECT_EQ(interesado.at(QStringLiteral("Text17")), QStringLiteral("ALTAMIRA"));
    EXPECT_EQ(interesado.at(QStringLiteral("TxtDomicilio")), QStringLiteral("AV. CENTRAL 10"));
}

// Guards the summary's pieces: cut at fixed 250-character boundaries, blanks trimmed at each cut, line breaks
// made blanks (a pair cut apart too), the empty pieces after the first removed and none of a full summary.
TEST_F(Cartas, ElResumenEnPiezas)
{
    // Exactly 250 characters with the blank last, so the first cut falls between this blank and
    // the one the case adds.
    const QString a250 = QString(249, QLatin1Char('a')) + QLatin1Char(' ');
    struct Caso {
        const char *nombre;
        QString resumen;
        QStringList piezas; // the pieces left in the letter, in order
    };
    // The expected pieces fix the order of work: the text is cut first, blanks are trimmed next,
    // and line breaks become blanks last. In the cut pair, 249 letters and \r fill the first piece
    // and \n with B start the second; both characters turn into blanks after the trimming, so
    // these blanks stay. Real blanks at the cut disappear. Inside a piece \r\n makes one blank, so
    // two pairs in a row give two. 1500 characters fill six pieces of 250, and an empty summary
    // keeps one empty piece.
    const std::vector<Caso> casos = {
        {"vacío", QString(), {QString()}},
        {"dos piezas, blancos en el corte", a250 + QStringLiteral(" ") + QString(100, QLatin1Char('b')),
            {QString(249, QLatin1Char('a')), QString(100, QLatin1Char('b'))}},
        {"exactamente 1500", QString(1500, QLatin1Char('x')), QStringList(6, QString(250, QLatin1Char('x')))},
        {"saltos de línea", QStringLiteral("UNO\r\nDOS\r\n\r\nTRES\nCUATRO"), {QStringLiteral("UNO DOS  TRES CUATRO")}},
        {"par cortado", QString(249, QLatin1Char('a')) + QStringLiteral("\r\nB"),
            {QString(249, QLatin1Char('a')) + QLatin1Char(' '), QStringLiteral(" B")}},
    };
    // The fields in the order the pieces fill them. The agreement's are not consecutive: the first
    // piece goes to Text10 and the next to Text21.
    const QStringList oficio = numerados("Text", {16, 17, 18, 19, 20, 21});
    const QStringList ficha = numerados("Text", {10, 21, 22, 23, 24, 25});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosCarta d = datos();
        d.ResumenAsunto = caso.resumen;
        d.Indicacion = caso.resumen;
        for (const auto &[cual, campos] : {std::pair{C::TurnoConCaracter, oficio}, std::pair{C::Acuerdo, ficha}}) {
            const Campos c = carta(cual, d);
            QStringList piezas;
            // A removed field adds nothing, so the list shows the pieces that remain; an empty
            // first piece still counts, as its field stays.
            for (const QString &campo : campos)
                if (c.count(campo))
                    piezas << c.at(campo);
            EXPECT_EQ(piezas, caso.piezas) << Definicion(cual).boton;
            if (cual == C::Acuerdo) {
                EXPECT_EQ(c.at(QStringLiteral("Text37")), caso.piezas.value(0));
                // The indication follows the summary's cutting rule but has two fields. value
                // gives an empty text when there is no second piece, which matches an empty
                // Text38.
                EXPECT_EQ(c.at(QStringLiteral("Text38")), caso.piezas.value(1));
            }
        }
    }
}

// Guards the routing letters' and the acknowledgement's wording: the document's and the subscriber's gender,
// the city's spelling, the municipality named only when the locality does not hold it, the job title or the
// city in the instruction letter, the dates in words and the entity's names (empty when the login found none).
TEST_F(Cartas, LaRedaccionSigueAlAsunto)
{
    struct Caso {
        const char *nombre;
        std::function<void(DatosCarta &)> cambia;
        C carta;
        std::map<QString, QString> esperado; // a value, or "(borrado)" for a removed field
    };
    const QString borrado = QStringLiteral("(borrado)");
    // Just the fields named in a case are compared. Place names keep their first letter and are
    // lowered after it, so EL CARMEN gives El carmen and duvalle-orte stays as it is; MEXICO, D.F.
    // and DUVALLE-ORTE in capitals have a spelling of their own, México, D.F. and Duvalle-Orte.
    const std::vector<Caso> casos = {
        {"femenino y mujer", [](DatosCarta &) {}, C::TurnoConCaracter,
            {{QStringLiteral("Text2"), QStringLiteral("7")}, {QStringLiteral("Text3"), QStringLiteral("septiembre")},
                {QStringLiteral("Text4"), QStringLiteral("2026")},
                {QStringLiteral("Text5"), QStringLiteral("PEDRO GIL")}, {QStringLiteral("Text8"), QStringLiteral("el")},
                {QStringLiteral("Text9"), QStringLiteral("oficio")},
                {QStringLiteral("Text10"), QStringLiteral("signado")}, {QStringLiteral("Text11"), QStringLiteral("la")},
                {QStringLiteral("Text13"), QStringLiteral("originaria")},
                {QStringLiteral("Text14"), QStringLiteral("El carmen")},
                {QStringLiteral("Text15"), QStringLiteral(" municipio de San pedro, ")},
                {QStringLiteral("Text27"), QStringLiteral("urgente")},
                {QStringLiteral("Texto28"), QStringLiteral("MARTA SOL")},
                {QStringLiteral("Texto29"), QStringLiteral("RAÚL MAR")}}},
        {"artículo con mayúscula, h minúscula",
            [](DatosCarta &d) {
                // The genders are compared exactly: El is not el and gives signada, and h is not H
                // and gives la.
                d.GeneroDocto = QStringLiteral("El");
                d.GeneroSuscriptor = QStringLiteral("h");
            },
            C::TurnoConCaracter,
            {{QStringLiteral("Text10"), QStringLiteral("signada")}, {QStringLiteral("Text11"), QStringLiteral("la")}}},
        {"hombre, la localidad contiene al municipio",
            [](DatosCarta &d) {
                // SAN PEDRO CENTRO holds SAN PEDRO, so Text15 shrinks from the municipality phrase
                // to a single blank, and the field stays in the letter.
                d.GeneroSuscriptor = QStringLiteral("H");
                d.LocalidadSuscriptor = QStringLiteral("SAN PEDRO CENTRO");
            },
            C::TurnoConCaracter,
            {{QStringLiteral("Text11"), QStringLiteral("el")}, {QStringLiteral("Text13"), QStringLiteral("originario")},
                {QStringLiteral("Text14"), QStringLiteral("San pedro centro")},
                {QStringLiteral("Text15"), QStringLiteral(" ")}}},
        {"la capital", [](DatosCarta &d) { d.LocalidadSuscriptor = QStringLiteral("MEXICO, D.F."); },
            C::TurnoConCaracter, {{QStringLiteral("Text14"), QStringLiteral("México, D.F.")}}},
        {"la ciudad sede", [](DatosCarta &d) { d.LocalidadSuscriptor = QStringLiteral("DUVALLE-ORTE"); },
            C::TurnoConCaracter, {{QStringLiteral("Text14"), QStringLiteral("Duvalle-Orte")}}},
        {"la ciudad sede en minúsculas", [](DatosCarta &d) { d.LocalidadSuscriptor = QStringLiteral("duvalle-orte"); },
            C::TurnoConCaracter, {{QStringLiteral("Text14"), QStringLiteral("duvalle-orte")}}},
        {"instrucción con cargo", [](DatosCarta &) {}, C::TurnoConInstruccion,
            {{QStringLiteral("Text36"), QStringLiteral("para su atención")},
                {QStringLiteral("Text14"), QStringLiteral("DIRECTORA, ESCUELA 5 DE MAYO")},
                {QStringLiteral("Text15"), borrado}}},
        {"instrucción con cargo vacío", [](DatosCarta &d) { d.CargoSuscriptor.clear(); }, C::TurnoConInstruccion,
            {{QStringLiteral("Text14"), QStringLiteral(", ESCUELA 5 DE MAYO")}, {QStringLiteral("Text15"), borrado}}},
        {"instrucción con cargo de un blanco", [](DatosCarta &d) { d.CargoSuscriptor = QStringLiteral(" "); },
            C::TurnoConInstruccion,
            {{QStringLiteral("Text14"), QStringLiteral("originaria de El carmen")},
                {QStringLiteral("Text15"), QStringLiteral("municipio de San pedro, ")}}},
        {"instrucción, la localidad contiene al municipio",
            [](DatosCarta &d) {
                // One blank for the title, unlike an empty one, selects the wording with the city.
                // Since the locality holds the municipality, Text15 is removed here, where
                // TurnoConCaracter would leave a blank in it.
                d.CargoSuscriptor = QStringLiteral(" ");
                d.LocalidadSuscriptor = QStringLiteral("SAN PEDRO");
            },
            C::TurnoConInstruccion,
            {{QStringLiteral("Text14"), QStringLiteral("originaria de San pedro")},
                {QStringLiteral("Text15"), borrado}}},
        {"acuse", [](DatosCarta &d) { d.GeneroDocto = QStringLiteral("la"); }, C::AcuseDeRecibo,
            {{QStringLiteral("Text3"), QStringLiteral("septiembre")},
                {QStringLiteral("Text5"), QStringLiteral("ANA O'BRIEN")},
                {QStringLiteral("Text10"), QStringLiteral("recibida")},
                {QStringLiteral("Text11"), QStringLiteral("5 de marzo de 2008")},
                {QStringLiteral("Text15"), QStringLiteral("AV. CENTRAL 10")},
                {QStringLiteral("Text27"), QStringLiteral("555-0101")},
                {QStringLiteral("Text28"), QStringLiteral("DIRECTORA")},
                {QStringLiteral("Text30"), QStringLiteral("MARTA SOL")},
                {QStringLiteral("Text31"), QStringLiteral("RAÚL MAR")}}},
        {"sin datos de la entidad",
            [](DatosCarta &d) {
                d.NombreTitularEnt.clear();
                d.NombreSecretarioTit.clear();
            },
            C::AcuseDeRecibo, {{QStringLiteral("Text30"), QString()}, {QStringLiteral("Text31"), QString()}}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosCarta d = datos();
        caso.cambia(d);
        const Campos c = carta(caso.carta, d);
        for (const auto &[campo, valor] : caso.esperado) {
            const auto i = c.find(campo);
            // Turns an absent field into the marker, so removal can be expected like a value and a
            // missing field fails with its name instead of an exception.
            EXPECT_EQ(i == c.end() ? borrado : i->second, valor) << campo.toStdString();
        }
    }
}

// Guards the month's name against a capital, a wrong month or a number outside the year.
// Guards the routing letter with the instruction against the purpose said twice ("para para"): opened in
// LibreOffice as an office would, it reads right with the instruction as the catalog holds it.
TEST_F(Cartas, TurnoConInstruccionSeLeeBienEnLibreOffice)
{
    if (!libreOfficeInstalado())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString texto = paginasEnLibreOffice(guarda(C::TurnoConInstruccion, datos())).join(QLatin1Char(' '));
    // Collapses line ends and repeated blanks, so the phrase is found wherever the page wraps it.
    const QString leido = texto.simplified();
    // The instruction PARA SU ATENCIÓN, in lower case, already brings the word para, so the
    // template's own text must stop at turno a usted.
    EXPECT_TRUE(leido.contains(QStringLiteral("turno a usted para su atención, con carácter urgente")))
        << leido.toStdString();
    EXPECT_FALSE(leido.contains(QStringLiteral("para para"), Qt::CaseInsensitive));
}

TEST(NombreMes, EnMinusculas)
{
    EXPECT_EQ(NombreMes(1), QStringLiteral("enero"));
    EXPECT_EQ(NombreMes(9), QStringLiteral("septiembre"));
    EXPECT_EQ(NombreMes(12), QStringLiteral("diciembre"));
    EXPECT_EQ(NombreMes(0), QString());
    EXPECT_EQ(NombreMes(13), QString());
}

// The screen's letters tab, for area "012" with a matter routed to it.
class CartasEnPantalla : public PantallaLegado {
protected:
    void SetUp() override
    {
        PantallaLegado::SetUp();
        // GTEST_SKIP in the base SetUp would end that function alone, so without this test the
        // setup would go on with a connection that may not be there.
        if (IsSkipped())
            return;
        c().ejecuta(QStringLiteral(
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('012', 'OFICINA DEL C. SECRETARIO', 'CALLE 12', '555', "
            "'NORMAL', 'OC', 10, '00001')"));
        sesion().CveArea = QStringLiteral("012");
        sesion().Iniciales = QStringLiteral("OC");
        sesion().NombreTitularEnt = QStringLiteral("MARTA SOL");
        sesion().NombreSecretarioTit = QStringLiteral("RAÚL MAR");
        // Letters land in a folder of this test's own, so counting its files tells exactly how
        // many were made.
        sesion().carpetaDocumentos = m_documentos.path();
        // Takes the place of the program that opens documents: it notes the path and reports
        // success, or fails without noting anything while m_abre is false.
        sesion().abreDocumento = [this](const QUrl &url) {
            if (m_abre)
                m_abiertos << url.toLocalFile();
            return m_abre;
        };
        turnado(QStringLiteral("00001"), {{QStringLiteral("CveArea"), QStringLiteral("012")}});
    }

    QStringList documentos() const { return QDir(m_documentos.path()).entryList(QDir::Files); }

    QTemporaryDir m_documentos;
    QStringList m_abiertos;
    bool m_abre = true;
};

// Guards the tab against showing for another area, each button against making another button's letter or
// writing over an earlier one, and the letter against values not taken from the matter shown.
TEST_P(CartasEnPantalla, CadaBotonHaceSuCarta)
{
    abre();
    carga(QStringLiteral("00001"));
    ASSERT_TRUE(pestaniaVisible(FrmSeguimientoLegado::Plantillas));
    eligePestania(pestanias(), FrmSeguimientoLegado::Plantillas);
    for (C cual : {C::AsuntosDelSecretario, C::TurnoConCaracter, C::TurnoConInstruccion, C::AcuseDeRecibo, C::Acuerdo,
             C::Interesado}) {
        const DefinicionCarta &d = Definicion(cual);
        SCOPED_TRACE(d.boton);
        EXPECT_EQ(hijo<QPushButton>(d.boton)->text(), QString::fromUtf8(d.titulo));
        clic(d.boton);
        ASSERT_FALSE(m_abiertos.isEmpty());
        // The name has to begin with the template's, without its extension, which ties the button
        // to its own letter; what follows may vary to keep files apart.
        EXPECT_TRUE(QFileInfo(m_abiertos.last())
                        .fileName()
                        .startsWith(QFileInfo(QString::fromLatin1(d.plantilla)).completeBaseName()));
    }
    // Makes the seventh letter. It must go to a file of its own: position 1 holds the loop's
    // second letter, position 6 this one, and all seven must still be on disk.
    clic("CmdPlantilla2");
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(m_abiertos.size(), 7);
    EXPECT_NE(m_abiertos[1], m_abiertos[6]);
    EXPECT_EQ(documentos().size(), 7);
    EXPECT_FALSE(hijo<MensajeTemporal>("MensajeTemporal")->isVisible());

    std::map<QString, QString> oficio;
    for (const CampoDocx &c : camposDocx(m_abiertos[6]))
        oficio[c.nombre] = c.resultado;
    EXPECT_EQ(oficio[QStringLiteral("Text1")], QStringLiteral("00001/2026/OC"));
    EXPECT_EQ(oficio[QStringLiteral("Text16")], QStringLiteral("SOLICITA 00001"));
    EXPECT_EQ(oficio[QStringLiteral("Text12")], QStringLiteral("JUAN LÓPEZ"));
    EXPECT_EQ(oficio[QStringLiteral("Texto29")], QStringLiteral("RAÚL MAR"));
    EXPECT_FALSE(oficio[QStringLiteral("Text5")].isEmpty());

    // Changes the area with the screen already open, so loading a matter, and not just opening the
    // window, must decide whether the tab shows.
    sesion().CveArea = QStringLiteral("001");
    turnado(QStringLiteral("00002"));
    carga(QStringLiteral("00002"));
    EXPECT_FALSE(pestaniaVisible(FrmSeguimientoLegado::Plantillas));
}

// Guards against a letter that fails in silence or without its cause, and against a file left behind by it.
TEST_P(CartasEnPantalla, FallasConElMensajeDeWord)
{
    QTemporaryDir sinPlantillas;
    QTemporaryDir otra;
    // A plain file where a folder is wanted makes saving fail the same way under whatever user
    // runs the test, as permissions would not.
    const QString archivo = otra.filePath(QStringLiteral("no-es-carpeta"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Pairs the text the message must mention with the change that provokes the failure: no
    // template to read, no folder to write to, nothing to open the letter with.
    const std::vector<std::pair<const char *, std::function<void()>>> casos = {
        {"PlantillaOficio01.docx", [&] { sesion().carpetaPlantillas = sinPlantillas.path(); }},
        {"no-es-carpeta", [&] { sesion().carpetaDocumentos = archivo; }},
        {"No hay una aplicación", [&] { m_abre = false; }},
    };
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoLegado::Plantillas);
    for (const auto &[causa, prepara] : casos) {
        SCOPED_TRACE(causa);
        // Undoes the previous case's change first, or its failure could come up before the one
        // under test.
        sesion().carpetaPlantillas.clear();
        sesion().carpetaDocumentos = m_documentos.path();
        m_abre = true;
        prompts().limpia();
        prepara();
        clic("CmdPlantilla2");
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        const auto &m = prompts().ultimo();
        EXPECT_EQ(m.icono, Prompts::Icono::Ninguno);
        EXPECT_EQ(m.titulo, QStringLiteral("VELTA"));
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Error en la aplicación de Word\r"))) << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains(QString::fromUtf8(causa))) << m.texto.toStdString();
        // Holds for the last case too, where the letter is already written when opening it fails
        // and so has to be deleted.
        EXPECT_TRUE(documentos().isEmpty()) << documentos().join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(hijo<MensajeTemporal>("MensajeTemporal")->isVisible());
    }
}

VELTA_EN_AMBOS_MOTORES(CartasEnPantalla);

} // namespace
