/*
 * Drives the correction screen the way a user would and reads back what it shows and stores, so
 * that tests can be written as short steps. SetUp builds a session, fills its database, installs
 * recorders for the screens it hands over to, and then opens the screen; the order matters because
 * each step uses the one before. The helpers find controls by object name under ventana(), so a
 * derived fixture can reuse them on another window. Input goes through clicks, typing and list
 * picks, while asunto() reads the database to check what a save left there.
 */
#include "PantallaDeCorreccion.h"

#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "db/Fechas.h"
#include "support/AperturasDePrueba.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// A skip returns from here before `s` and `forma` are made; the test body does not run then, so it
// never meets the null pointers.
void PantallaDeCorreccion::SetUp()
{
    if (!BaseDePrueba::disponible(GetParam()))
        GTEST_SKIP() << "VELTA_TEST_PG is not set";
    // The session is declared before the screen in the class, so it is destroyed after it and
    // outlives the window built on it.
    s = std::make_unique<SesionDePrueba>(GetParam());
    // The rows are inserted in this order, so a row that refers to another follows it: category
    // "01" before its types, municipality "010" before locality "0002", position and dependency
    // "002" before the official who holds them. Municipality "087" with locality "0001" and
    // official "001" are used but not inserted, so the database must already have them. Subscriber
    // "001" appears in areas "001" and "002"; the second, OTRA ÁREA, must not show up in the list
    // of area "001".
    const QStringList filas = {
        QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('01', 'PETICIONES')"),
        QStringLiteral(
            "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '01', 'PLAZAS')"),
        QStringLiteral(
            "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('02', '01', 'CAMBIOS')"),
        QStringLiteral(
            "INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('01', 'circular', 'la')"),
        QStringLiteral("INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('01', 'ESCUELA')"),
        QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('KY', 'OTRO ESTADO')"),
        QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('010', 'NORTE')"),
        QStringLiteral("INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '010', 'PUEBLO')"),
        QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'SUBDIRECTOR')"),
        QStringLiteral("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('002', 'UNIVERSIDAD DEL ESTADO')"),
        QStringLiteral(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'JOSÉ ÁLVAREZ', '001', '002', '002', 'H', '', 'SI',"
            " '087', '0001')"),
        QStringLiteral("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '001')"),
        QStringLiteral("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '002')"),
        QStringLiteral(
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '001', 'LUIS GÓMEZ', 'PADRE DE FAMILIA',"
            " 'PARTICULAR', 'SI', 'H', '087', '0001')"),
        QStringLiteral(
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('002', '001', 'MARTA SOL', 'MAESTRA', 'ESCUELA 9',"
            " 'SI', 'M', '087', '0001')"),
        QStringLiteral(
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('003', '001', 'ZOE RÍOS', 'VECINA', 'COLONIA',"
            " 'SI', 'M', '087', '0001')"),
        QStringLiteral(
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '002', 'OTRA ÁREA', 'X', 'Y', 'SI', 'H',"
            " '087', '0001')"),
        QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                       "VALUES ('25DPR0001A', '087', '0001', 'ESCUELA PRIMARIA BENITO JUÁREZ',"
                       " 'CENTRO', '01', '015')"),
    };
    for (const QString &f : filas)
        c().ejecuta(f);
    // Goes in after the catalogs, since its keys point to the rows above. Its type is "02", the
    // second one, so a screen that merely showed the first type of the category would not match
    // it.
    insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("CveCatAsunto"), QStringLiteral("01")},
            {QStringLiteral("CveTipoAsunto"), QStringLiteral("02")},
            {QStringLiteral("CveTipoDocto"), QStringLiteral("01")},
            {QStringLiteral("CveOrigenDocto"), QStringLiteral("01")},
            {QStringLiteral("NombreSuscriptor"), QStringLiteral("ANA")},
            {QStringLiteral("GeneroSuscriptor"), QStringLiteral("M")},
            {QStringLiteral("CveMuniSuscriptor"), QStringLiteral("010")},
            {QStringLiteral("CveLocaSuscriptor"), QStringLiteral("0002")},
            {QStringLiteral("CT"), QStringLiteral("25DPR0001A")}});
    // Must come before the screen opens, so that no hand-over can go out unrecorded.
    registraTraspasos();
    abre();
}

void PantallaDeCorreccion::abre(ModoSeguimiento modo)
{
    // The old screen is destroyed before the new one is built; with the assignment alone both
    // would exist for a moment, because the new object is constructed first.
    forma.reset();
    forma = std::make_unique<FrmModificoDatosAsunto>(s->sesion(), nullptr, modo);
    muestra(forma.get());
}

// Names the screen each hand-over asks for as the tests write it.
namespace {

QString nombreDe(Pantalla pantalla)
{
    switch (pantalla) {
    case Pantalla::Turnado:
        return QStringLiteral("turnar");
    case Pantalla::Seguimiento:
        return QStringLiteral("seguimiento");
    case Pantalla::CambioDeAcuerdo:
        return QStringLiteral("acuerdo");
    case Pantalla::AgendaDeFolios:
        return QStringLiteral("agenda");
    case Pantalla::CambioDeSeguimiento:
        return QStringLiteral("seguimiento-cambio");
    default:
        // The failure does not stop the test: the hand-over is still recorded, with an empty name.
        ADD_FAILURE() << "the correction screen opened another screen: " << int(pantalla);
        return {};
    }
}

} // namespace

void PantallaDeCorreccion::registraTraspasos()
{
    // The lambda holds the fixture itself, so a test may change `acuerdoAlmacenado` after SetUp
    // and the next hand-over answers with the new value.
    AperturasDePrueba::instala(s->sesion(), [this](Pantalla pantalla, const Entrega &entrega) {
        traspasos.push_back({nombreDe(pantalla), entrega.Clave, entrega.Modo, entrega});
        // Only an agreement change with `acuerdoAlmacenado` set answers Guardado. A routing
        // hand-over, for example, gets SinGuardar even while the flag is true.
        return pantalla == Pantalla::CambioDeAcuerdo && acuerdoAlmacenado ? Cierre::Guardado : Cierre::SinGuardar;
    });
}

void PantallaDeCorreccion::muestra(QWidget *w)
{
    w->show();
    w->activateWindow();
    // A failed assertion leaves only this function; the caller goes on, with the failure already
    // recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, EsperaHolgadaMs));
}

CmbClaveDescrip *PantallaDeCorreccion::lista(const char *nombre) const
{
    return hijo<CmbClaveDescrip>(nombre);
}

QString PantallaDeCorreccion::texto(const char *nombre) const
{
    QWidget *w = hijo(nombre);
    if (auto *caja = qobject_cast<QLineEdit *>(w))
        return caja->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *cmb = qobject_cast<CmbClaveDescrip *>(w))
        return cmb->Text();
    // A name that matches no control ends here too, because qobject_cast gives null for a null
    // pointer.
    ADD_FAILURE() << nombre << " has no text";
    return {};
}

QComboBox *PantallaDeCorreccion::suscriptor() const
{
    return hijo<QComboBox>("CboSuscriptor");
}

QTextEdit *PantallaDeCorreccion::resumen() const
{
    return hijo<QTextEdit>("RtbAsunto");
}

QString PantallaDeCorreccion::genero() const
{
    if (hijo<QAbstractButton>("OptGenero0")->isChecked())
        return QStringLiteral("H");
    return hijo<QAbstractButton>("OptGenero1")->isChecked() ? QStringLiteral("M") : QString();
}

QDateTimeEdit *PantallaDeCorreccion::fecha(const char *nombre) const
{
    return hijo<QDateTimeEdit>(nombre);
}

bool PantallaDeCorreccion::habilitado(const char *boton) const
{
    // A BotonControl is a wrapper around the real button, so the state is read from the inner one;
    // other controls answer for themselves.
    if (auto *control = ventana()->findChild<Botones::BotonControl *>(QLatin1String(boton)))
        return control->boton()->isEnabled();
    return hijo(boton)->isEnabled();
}

bool PantallaDeCorreccion::folioPredeterminado() const
{
    return hijo<QPushButton>("CmdValidaFolio")->isDefault();
}

QComboBox *PantallaDeCorreccion::combo(const char *nombre) const
{
    // The inner list bears the name "CmbClaveDescrip" whatever the outer control is called, so the
    // outer one is looked up first.
    return lista(nombre)->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
}

void PantallaDeCorreccion::escribeFolio(const QString &folio, const QString &anio)
{
    // The year is typed only when the list shows another one: with "2026" already there, just the
    // folio is typed.
    if (lista("CboAnio")->Text() != anio)
        escribeEn(combo("CboAnio"), anio);
    escribe("TxtFolio", folio);
}

void PantallaDeCorreccion::carga(const QString &folio, const QString &anio)
{
    escribeFolio(folio, anio);
    QTest::mouseClick(hijo<QPushButton>("CmdValidaFolio"), Qt::LeftButton);
}

void PantallaDeCorreccion::escribe(const char *caja, const QString &texto)
{
    escribeEn(hijo(caja), texto);
}

void PantallaDeCorreccion::elige(const char *nombre, const QString &clave, bool derecha)
{
    eligePorClave(lista(nombre), clave, derecha);
}

void PantallaDeCorreccion::eligePorClave(CmbClaveDescrip *lista, const QString &clave, bool derecha)
{
    auto *l = lista->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    for (int i = 0; i < l->count(); ++i) {
        const QString item = l->itemText(i);
        // The first match wins, and only the start or end of the text is compared: "01" also
        // matches an item beginning with "010" if that comes earlier. Pass enough of the key to
        // tell the items apart.
        if (derecha ? item.endsWith(clave) : item.startsWith(clave)) {
            eligeDeLaLista(l, i);
            return;
        }
    }
    ADD_FAILURE() << "no item " << clave.toStdString() << " in " << lista->objectName().toStdString();
}

void PantallaDeCorreccion::escribeSinCompletar(QComboBox *combo, const QString &texto)
{
    // To leave "ana", this types "#ana"; Home puts the cursor before the "#" and Delete removes
    // it.
    escribeEn(combo, QLatin1Char('#') + texto);
    tecla(Qt::Key_Home);
    tecla(Qt::Key_Delete);
    // Checks that completion has not altered the text, since the caller's case would otherwise
    // test something else.
    ASSERT_EQ(combo->currentText(), texto);
}

void PantallaDeCorreccion::vacia(const char *nombre)
{
    escribeEn(combo(nombre), QString());
}

void PantallaDeCorreccion::eligeLugar(const char *par, const QString &municipio, const QString &localidad)
{
    // The municipality's list comes first in the pair, its localities' second.
    const auto listas = hijo(par)->findChildren<CmbClaveDescrip *>();
    // Stops before the indexing below if the pair does not hold exactly two lists.
    ASSERT_EQ(listas.size(), 2) << par;
    // Both picks compare the end of the item's text, where these lists carry the key.
    eligePorClave(listas[0], municipio, true);
    eligePorClave(listas[1], localidad, true);
}

void PantallaDeCorreccion::eligeDia(const char *nombre, const QDate &dia)
{
    eligeFecha(fecha(nombre), dia);
}

void PantallaDeCorreccion::guarda()
{
    clic("CmdGuardar");
}

void PantallaDeCorreccion::clic(const char *boton)
{
    if (auto *control = ventana()->findChild<Botones::BotonControl *>(QLatin1String(boton)))
        QTest::mouseClick(control->boton(), Qt::LeftButton);
    else
        QTest::mouseClick(hijo<QAbstractButton>(boton), Qt::LeftButton);
}

bool PantallaDeCorreccion::enfoca(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    // Focus held by the control's proxy counts as its own. After the time limit the result is
    // false, and the caller decides whether that is a failure.
    const bool enfocado = QTest::qWaitFor(
        [&] { return w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus()); }, EsperaHolgadaMs);
    // Lets events still queued by the focus change run before the caller's next step.
    QCoreApplication::processEvents();
    return enfocado;
}

QString PantallaDeCorreccion::foco()
{
    // Climbs from the focused widget to the first one with a telling name. With the focus inside
    // the year list, the inner "CmbClaveDescrip" is passed over and "CboAnio" is returned. The
    // window itself is never named; with no focus the result is empty.
    for (QWidget *w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const QString n = w->objectName();
        if (!n.isEmpty() && n != QLatin1String("CmbClaveDescrip") && !n.startsWith(QLatin1String("qt_")))
            return n;
    }
    return {};
}

void PantallaDeCorreccion::tecla(Qt::Key t)
{
    // The key goes to whichever control has the focus, so an earlier step must have put it in the
    // right place.
    QWidget *w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no control has the focus";
    QTest::keyClick(w, t);
}

std::vector<FolioBuscado> PantallaDeCorreccion::foliosQueNoExisten()
{
    // Each stored matter differs from the search in one respect: "00005" has the right year but
    // area "002", and "00006" the right area but year 2025. A lookup that ignored area or year
    // would find one of them.
    insertaAsuntoCapturado(c(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("002"));
    insertaAsuntoCapturado(c(), QStringLiteral("00006"), QStringLiteral("2025"), QStringLiteral("001"));
    return {
        {"sin ceros a la izquierda", QStringLiteral("1"), QStringLiteral("2026")},
        {"de otra área", QStringLiteral("00005"), QStringLiteral("2026")},
        {"de otro año", QStringLiteral("00006"), QStringLiteral("2026")},
    };
}

void PantallaDeCorreccion::insertaEnEstatus(const std::vector<AsuntoEnEstatus> &asuntos)
{
    for (const auto &e : asuntos)
        insertaAsuntoTurnado(c(), QString::fromLatin1(e.folio), QStringLiteral("2026"), QStringLiteral("001"), {},
            {{QStringLiteral("CveEstatusSegui"), e.segui}, {QStringLiteral("CveEstatusAsunto"), e.asunto}});
}

QSqlRecord PantallaDeCorreccion::asunto(const QString &folio, const QString &anio)
{
    // The area is fixed in the query, so a matter of another area counts as not found.
    const auto r = c().primerRegistro(
        QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = '001'"),
        {folio, anio});
    EXPECT_TRUE(r.has_value()) << folio.toStdString();
    // A missing matter fails the test without stopping it, and the caller receives an empty
    // record.
    return r.value_or(QSqlRecord());
}
