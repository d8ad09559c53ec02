#include "shell/FrmInicial.h"
#include "controls/DatosCapturaInicial.h"
#include "db/FilasRequeridas.h"
#include "db/MenuPrincipal.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// What the menu's description says of each name; the window must follow it.
QStringList nombresDelMenu(bool (*cumple)(const MenuPrincipal::Elemento &))
{
    QStringList nombres;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos())
        if (cumple(e))
            nombres << QString::fromLatin1(e.nombre);
    return nombres;
}

const QStringList SiempreHabilitados
    = nombresDelMenu([](const MenuPrincipal::Elemento &e) { return e.siempreHabilitado; });
const QStringList Ocultos = nombresDelMenu([](const MenuPrincipal::Elemento &e) { return e.oculto; });

// The menu items toolbar buttons 1 to 5 follow, in order.
QStringList itemsDeBarra()
{
    QStringList nombres;
    for (const MenuPrincipal::Elemento *e : MenuPrincipal::botones())
        nombres << QString::fromLatin1(e->nombre);
    return nombres;
}
const QStringList ItemsDeBarra = itemsDeBarra();

// Runs the action; when a modal screen opens, hands it to alAbrir and closes it.
QString abreModal(QAction *accion, const std::function<void(QDialog *)> &alAbrir)
{
    return abreYCierraModal([accion] { accion->trigger(); }, alAbrir);
}

// The open top-level screen of that name, or nullptr.
QWidget *ventanaAbierta(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

class MenusPorRol : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QStringList filas = {
            QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA')"),
            QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol04', 'SIN TITULO')"),
            QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('ROL01', 'PARECIDO AL ADMINISTRADOR')"),
            QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'SIN OPCIONES')"),
        };
        for (const QString &f : filas)
            t.c().ejecuta(f);
        agregaUsuario(QStringLiteral("capt"), QStringLiteral("rol03"));
        agregaUsuario(QStringLiteral("sintit"), QStringLiteral("rol04"));
        agregaUsuario(QStringLiteral("mayus"), QStringLiteral("ROL01"));
        agregaUsuario(QStringLiteral("vacio"), QStringLiteral("rol09"));
        otorga(QStringLiteral("rol03"),
            {QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuCatalogos"),
                QStringLiteral("MnuSalir"), QStringLiteral("MnuAdministrar"), QStringLiteral("MnuUsuarioOpcion")});
        otorga(QStringLiteral("rol04"), {QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuSalir")});
        otorga(QStringLiteral("ROL01"), {QStringLiteral("MnuConsultas")});
    }

    void agregaUsuario(const QString &clave, const QString &rol)
    {
        t.c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                     "Alias, Activo) VALUES (?, '001', '000', '', 'OTRO', ?, 'Otro', 'SI')"),
            {clave, rol});
    }

    void otorga(const QString &rol, const QStringList &menus)
    {
        for (const QString &m : menus) {
            if (!t.c().existe(QStringLiteral("SELECT 1 FROM Opciones WHERE Menu = ?"), {m}))
                t.c().ejecuta(QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES (?, ?)"), {m, m});
            t.c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES (?, ?)"), {rol, m});
        }
    }

    SesionDePrueba t;
};

struct CasoRol {
    const char *usuario;
    bool todos; // role "rol01"
    QStringList otorgados;
};

// Guards against a role reaching menus it was not granted, or losing the ones every user has.
TEST_F(MenusPorRol, HabilitaLoOtorgadoMasLoFijo)
{
    const std::vector<CasoRol> casos = {
        {"prueba", true, {}},
        {"capt", false,
            {QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuCatalogos"),
                QStringLiteral("MnuSalir"), QStringLiteral("MnuAdministrar"), QStringLiteral("MnuUsuarioOpcion")}},
        // An item granted without its title: the title stays disabled.
        {"sintit", false, {QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuSalir")}},
        // Only "rol01" exactly is the administrator.
        {"mayus", false, {QStringLiteral("MnuConsultas")}},
        {"vacio", false, {}},
        {"noexiste", false, {}},
    };
    for (const CasoRol &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        t.sesion().CveUsuario = QString::fromLatin1(caso.usuario);
        FrmInicial ventana(t.sesion());
        ASSERT_FALSE(ventana.menus().isEmpty());
        for (const QString &nombre : ventana.menus()) {
            SCOPED_TRACE(nombre.toStdString());
            const bool otorgado = caso.todos || caso.otorgados.contains(nombre) || SiempreHabilitados.contains(nombre);
            // A hidden action also reads disabled.
            const bool visible = !Ocultos.contains(nombre);
            EXPECT_EQ(ventana.menu(nombre)->isVisible(), visible);
            EXPECT_EQ(ventana.menu(nombre)->isEnabled(), visible && otorgado);
        }
        const QList<QAction *> botones = ventana.findChild<QToolBar *>(QStringLiteral("BarraHerramientas"))->actions();
        ASSERT_EQ(botones.size(), 6);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(botones.at(i)->isEnabled(), ventana.menu(ItemsDeBarra.at(i))->isEnabled()) << "button " << i + 1;
        EXPECT_TRUE(botones.at(5)->isEnabled());
        EXPECT_TRUE(t.prompts().vacio());
    }
}

// Guards against a catalog item left without its screen: the administrator finds all seven enabled.
TEST_F(MenusPorRol, CatalogosPlanosHabilitadosParaElAdministrador)
{
    FrmInicial ventana(t.sesion());
    for (const char *nombre : {"MnuCargosFun", "MnuDependencias", "MnuInstrucciones", "MnuPrioridades",
             "MnuOrigenDoctos", "MnuTipoDoctos", "MnuEstadosRep"}) {
        EXPECT_TRUE(ventana.menu(QString::fromLatin1(nombre))->isEnabled()) << nombre;
    }
}

// Guards against an item that the administrator cannot reach, that opens nothing, or that opens another screen
// than the one it names: each item is enabled for the role that is granted everything (a hidden one only reads
// disabled), and choosing it shows its screen, modal or beside the main window as the menu says.
TEST_F(MenusPorRol, CadaItemAbreSuPantallaParaElAdministrador)
{
    FrmInicial ventana(t.sesion());
    ventana.show();
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        if (!e.pantalla)
            continue;
        SCOPED_TRACE(e.nombre);
        QAction *accion = ventana.menu(QString::fromLatin1(e.nombre));
        EXPECT_EQ(accion->isEnabled(), !e.oculto);
        const QString pantalla = MenuPrincipal::nombreDe(*e.pantalla);
        bool modal = false;
        QString abierta = abreModal(accion, [&](QDialog *d) { modal = d->isModal(); });
        // A modeless screen stays open beside the main window once the item has run.
        if (QPointer<QWidget> sinModal = abierta.isEmpty() ? ventanaAbierta(pantalla) : nullptr) {
            abierta = sinModal->objectName();
            static_cast<QDialog *>(sinModal.data())->reject();
            EXPECT_TRUE(QTest::qWaitFor([&] { return sinModal.isNull(); }, EsperaHolgadaMs));
        }
        EXPECT_EQ(abierta, pantalla);
        EXPECT_EQ(modal, e.apertura != MenuPrincipal::Apertura::SinModal);
    }
    EXPECT_TRUE(t.prompts().vacio()) << t.prompts().textos().join(QLatin1Char('\n')).toStdString();
}

// Guards against a failed role query leaving menus open: only the fixed set stays enabled, with a message.
TEST_F(MenusPorRol, ConsultaFallidaDejaSoloLoFijo)
{
    t.duenio().ejecuta(QStringLiteral("DROP TABLE Rol_Opcion"));
    t.sesion().CveUsuario = QStringLiteral("capt");
    FrmInicial ventana(t.sesion());
    for (const QString &nombre : ventana.menus())
        EXPECT_EQ(ventana.menu(nombre)->isEnabled(), !Ocultos.contains(nombre) && SiempreHabilitados.contains(nombre))
            << nombre.toStdString();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(t.prompts().ultimo().texto.startsWith(QStringLiteral("Prueba\r\rNo fue posible")));
    EXPECT_EQ(t.prompts().ultimo().icono, Prompts::Icono::Critico);
}

// Guards against toolbar buttons drifting from their items (the login disables items after the gate).
TEST(FrmInicial, BotonesDeBarraSiguenYDisparanSuItem)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    const QList<QAction *> botones = ventana.findChild<QToolBar *>(QStringLiteral("BarraHerramientas"))->actions();
    const QStringList captions = {QStringLiteral("Captura"), QStringLiteral("Turnar"), QStringLiteral("Seguimiento"),
        QStringLiteral("Reportes"), QStringLiteral("Consulta S."), QStringLiteral("Salir")};
    const QStringList tips = {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+T"), QStringLiteral("Ctrl+S"),
        QStringLiteral("Ctrl+R"), QStringLiteral("Ctrl-I"), QStringLiteral("Tecla <Esc>")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(botones.at(i)->text(), captions.at(i));
        EXPECT_EQ(botones.at(i)->toolTip(), tips.at(i));
        EXPECT_FALSE(botones.at(i)->icon().isNull());
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        QAction *item = ventana.menu(ItemsDeBarra.at(i));
        item->setEnabled(true);
        EXPECT_TRUE(botones.at(i)->isEnabled());
        int disparos = 0;
        QObject::connect(item, &QAction::triggered, [&] { ++disparos; });
        // The item opens its screen modally: close it once it shows.
        QTimer::singleShot(0, [] {
            if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs))
                qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject();
        });
        botones.at(i)->trigger();
        EXPECT_EQ(disparos, 1);
        item->setEnabled(false);
        EXPECT_FALSE(botones.at(i)->isEnabled());
    }
}

TEST(FrmInicial, CaptionVersionYAvisoDeRecordatorio)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    EXPECT_EQ(t.sesion().FrmInicial, &ventana);
    EXPECT_EQ(t.sesion().BarraEstado, ventana.findChild<QStatusBar *>(QStringLiteral("BarraEstado")));
    EXPECT_EQ(
        ventana.windowTitle(), QStringLiteral(">>> Sistema VELTA >>> - Usuario: USUARIO DE PRUEBA - DG - Jefatura"));
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Versión:"));
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("LblFechaVersion"))->text(),
        QLocale().toString(t.sesion().FechaVersion, QLocale::ShortFormat));
    EXPECT_TRUE(ventana.windowState() & Qt::WindowMaximized);

    // The login shows the notice; a double-click hides it for good and opens nothing.
    EXPECT_TRUE(ventana.FraRecordatorio->isHidden());
    ventana.FraRecordatorio->setVisible(true);
    ventana.show();
    auto *etiqueta = ventana.findChild<QLabel *>(QStringLiteral("LblRecordatorio"));
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Tiene Asuntos que Recordar"));
    QTest::mouseDClick(etiqueta, Qt::LeftButton);
    EXPECT_FALSE(ventana.FraRecordatorio->isVisible());
}

TEST(FrmInicial, MenuCaptionsYAtajos)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    const std::vector<std::tuple<const char *, const char *, const char *>> casos = {
        {"MnuCatalogos", "&Catálogos", ""},
        {"MnuCapturaAsunto", "&Capturar Asunto", "Ctrl+C"},
        {"MnuTurnarAsunto", "&Turnar Asunto", "Ctrl+T"},
        {"MnuModificaDatosAsunto", "&Modificar Datos del Asunto", "Ctrl+M"},
        {"MnuSeguimientoAsunto", "&Seguimiento del Asunto", "Ctrl+S"},
        {"MnuDelegarSeguimiento", "Delegar Seguimiento de Areas E&xternas", "Ctrl+X"},
        {"MnuFechaEntregaFisica", "&Fecha de Entrega Física", "Ctrl+E"},
        {"MnuRecordarFolios", "Recor&datorio De Folios", ""},
        {"MnuSeguimientoConsulta", "Segu&imiento", "Ctrl+I"},
        {"MnuReportesFrecuentes", "&Listado De Asuntos Por Día(s)", "Ctrl+R"},
        {"MnuRepPorFolios", "Listado De Asuntos Por &Folio(s)", "Ctrl+F"},
        {"MnuAsuntosPendyConc", "Asuntos Pendien&tes y Conlcuídos (Areas Internas)", ""},
        {"MnuUtilerias", "Uti&lerías", ""},
        {"MnuCambiarContrasenia", "&Cambiar Contraseña De Acceso", ""},
        {"MnuTips", "&Tips", "Ctrl+P"},
        {"MnuInterrogacion", "?", ""},
        {"MnuComentario", "&Enviar Comentario ", ""},
    };
    for (const auto &[nombre, caption, atajo] : casos) {
        SCOPED_TRACE(nombre);
        QAction *accion = ventana.menu(QString::fromLatin1(nombre));
        ASSERT_TRUE(accion);
        EXPECT_EQ(accion->text(), QString::fromUtf8(caption));
        EXPECT_EQ(accion->shortcut(), QKeySequence(QString::fromLatin1(atajo)));
    }
    // Every title, item and separator the menu's description holds, in its order.
    EXPECT_EQ(ventana.menus(), nombresDelMenu([](const MenuPrincipal::Elemento &) { return true; }));
    EXPECT_EQ(ventana.MnuRecordarFolios, ventana.menu(QStringLiteral("MnuRecordarFolios")));
    EXPECT_TRUE(ventana.findChild<QMenu *>(QStringLiteral("MnuProcesos")));
    EXPECT_EQ(ventana.findChild<QAction *>(QStringLiteral("MnuCapturaAsunto")),
        ventana.menu(QStringLiteral("MnuCapturaAsunto")));
}

enum class Salida { Esc, EscTrasMenu, BotonSalir, CierreVentana, MenuSalir };

struct CasoSalida {
    const char *nombre;
    Salida salida;
    bool pregunta;
    Prompts::Respuesta respuesta;
    bool sale;
};

void sal(FrmInicial &ventana, Salida salida)
{
    switch (salida) {
    case Salida::Esc:
        QTest::keyClick(&ventana, Qt::Key_Escape);
        break;
    case Salida::EscTrasMenu: {
        // A menu opened and closed with Esc leaves the menu bar with the focus, in its keyboard mode.
        ventana.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana, EsperaHolgadaMs));
        QMenuBar *barra = ventana.menuBar();
        QAction *primero = barra->actions().first();
        barra->setActiveAction(primero);
        EXPECT_TRUE(QTest::qWaitFor([&] { return primero->menu()->isVisible(); }, EsperaHolgadaMs));
        QTest::keyClick(primero->menu(), Qt::Key_Escape);
        EXPECT_FALSE(primero->menu()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), barra);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    case Salida::BotonSalir:
        ventana.findChild<QToolBar *>(QStringLiteral("BarraHerramientas"))->actions().last()->trigger();
        break;
    case Salida::CierreVentana:
        ventana.close();
        break;
    case Salida::MenuSalir:
        ventana.menu(QStringLiteral("MnuSalir"))->trigger();
        break;
    }
}

// Guards against leaving without the question, staying after "SI", or leaving a window alive on a closed
// connection.
TEST(FrmInicial, SalidaPreguntaYCierraTodo)
{
    const std::vector<CasoSalida> casos = {
        {"Esc NO", Salida::Esc, true, Prompts::Respuesta::No, false},
        {"Esc SI", Salida::Esc, true, Prompts::Respuesta::Si, true},
        {"Esc tras cerrar un menú NO", Salida::EscTrasMenu, true, Prompts::Respuesta::No, false},
        {"Esc tras cerrar un menú SI", Salida::EscTrasMenu, true, Prompts::Respuesta::Si, true},
        {"Salir NO", Salida::BotonSalir, true, Prompts::Respuesta::No, false},
        {"Salir SI", Salida::BotonSalir, true, Prompts::Respuesta::Si, true},
        {"cierre NO", Salida::CierreVentana, true, Prompts::Respuesta::No, false},
        {"cierre SI", Salida::CierreVentana, true, Prompts::Respuesta::Si, true},
        {"&Salir", Salida::MenuSalir, false, Prompts::Respuesta::Si, true},
    };
    for (const CasoSalida &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        SesionDePrueba t;
        FrmInicial ventana(t.sesion());
        ventana.show();
        QDialog catalogo(&ventana); // a modeless catalog left open
        catalogo.show();
        if (caso.pregunta)
            t.prompts().responde(caso.respuesta);
        sal(ventana, caso.salida);
        if (caso.pregunta) {
            ASSERT_EQ(t.prompts().mostrados().size(), 1u);
            EXPECT_EQ(t.prompts().ultimo().texto, QStringLiteral("Prueba\r\r ¿Realmente desea salir?"));
            EXPECT_EQ(t.prompts().ultimo().titulo, QStringLiteral("VELTA"));
            EXPECT_EQ(t.prompts().ultimo().botones, Prompts::Botones::SiNo);
        } else {
            EXPECT_TRUE(t.prompts().vacio());
        }
        EXPECT_EQ(ventana.isVisible(), !caso.sale);
        EXPECT_EQ(catalogo.isVisible(), !caso.sale);
        EXPECT_EQ(t.sesion().conectada(), !caso.sale);
        EXPECT_TRUE(t.prompts().sinRespuestasPendientes());
    }
}

// Guards against the reset, follow-up change and reminders items (and the reminders notice) opening nothing
// or another screen, and against the reset and the follow-up change being moved over the main window instead
// of opening where the platform puts them.
TEST(FrmInicial, AbreReestablecerYRecordatorios)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.show();
    const auto modal = [](QDialog *d) { EXPECT_TRUE(d->isModal()); };
    EXPECT_EQ(abreModal(ventana.menu(QStringLiteral("MnuRecordarFolios")), modal), QStringLiteral("FrmRecordarFolios"));
    const auto sinCentrar = [](QDialog *d) {
        EXPECT_TRUE(d->isModal());
        EXPECT_FALSE(d->testAttribute(Qt::WA_Moved)) << d->objectName().toStdString();
    };
    EXPECT_EQ(abreModal(ventana.menu(QStringLiteral("MnuReestablecerAsunto")), sinCentrar),
        QStringLiteral("FrmReestablecerAsunto"));
    EXPECT_EQ(abreModal(ventana.menu(QStringLiteral("MnuCambiarSegui")), sinCentrar),
        QStringLiteral("FrmCambiarSeguimiento"));
    // One click on the notice opens the list too.
    ventana.FraRecordatorio->setVisible(true);
    // The list opens once the double-click interval is over, from the event loop.
    const QString abierta = abreYCierraModal(
        [&] { QTest::mouseClick(ventana.findChild<QLabel *>(QStringLiteral("LblRecordatorio")), Qt::LeftButton); },
        modal, EsperaHolgadaMs);
    EXPECT_EQ(abierta, QStringLiteral("FrmRecordarFolios"));
    EXPECT_TRUE(t.prompts().vacio());
}

// Guards against a menu opening the wrong screen, a screen opening modeless or off-centre, and a stale hint.
TEST(FrmInicial, AbrePantallasModalesCentradasSobreLaVentana)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.setWindowState(Qt::WindowNoState);
    ventana.setGeometry(100, 80, 900, 640);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana, EsperaHolgadaMs));
    auto *barra = ventana.findChild<QStatusBar *>(QStringLiteral("BarraEstado"));
    EXPECT_EQ(barra->currentMessage(), QStringLiteral("Seleccione una opción del menú."));

    const std::vector<std::pair<const char *, const char *>> casos = {
        {"MnuCambiarContrasenia", "FrmCambiarContrasenia"},
        {"MnuAcercaDe", "FrmCreditos"},
        {"MnuTips", "FrmTips"},
        {"MnuComentario", "FrmComentario"},
        {"MnuAreas", "FrmCatAreas"},
        {"MnuAreasInternas", "FrmCatAreasInternas"},
        {"MnuFuncionarios", "FrmCatFuncionarios"},
        {"MnuCCTs", "FrmCatCtba"},
        {"MnuSuscriptorFrecuente", "FrmCatSuscriptorFrecuente"},
    };
    for (const auto &[menu, pantalla] : casos) {
        SCOPED_TRACE(menu);
        const QString abierta = abreModal(ventana.menu(QString::fromLatin1(menu)), [&](QDialog *d) {
            EXPECT_TRUE(d->isModal());
            EXPECT_EQ(d->parentWidget(), &ventana);
            // Within the width of a window frame.
            EXPECT_LE((d->geometry().center() - ventana.geometry().center()).manhattanLength(), 8);
            // A screen over the main window starts with an empty status bar.
            EXPECT_TRUE(QTest::qWaitFor([&] { return barra->currentMessage().isEmpty(); }, EsperaHolgadaMs));
        });
        EXPECT_EQ(abierta, QString::fromLatin1(pantalla));
        // Back on the main window (the offscreen platform does not give the focus back by itself).
        ventana.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return barra->currentMessage() == QStringLiteral("Seleccione una opción del menú."); },
            EsperaHolgadaMs));
    }
    // None of them named a mode: a screen that follows one still opens in none.
    abreModal(ventana.menu(QStringLiteral("MnuCambiarSegui")),
        [](QDialog *d) { EXPECT_EQ(d->findChild<DatosCapturaInicial *>()->Modo(), ModoSeguimiento::Ninguno); });
}

// Guards the mode the menu hands on: a routing or follow-up item's mode reaches its screen's header panel, and
// the screens without a mode of their own (the follow-up change, the reset) open in the last one named, as the
// office has always had them.
TEST(FrmInicial, LosMenusEntreganSuModo)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.show();
    const auto modoDelPanel = [&](const char *menu) {
        ModoSeguimiento modo = ModoSeguimiento::Ninguno;
        abreModal(ventana.menu(QString::fromLatin1(menu)),
            [&](QDialog *d) { modo = d->findChild<DatosCapturaInicial *>()->Modo(); });
        return modo;
    };
    EXPECT_EQ(modoDelPanel("MnuReestablecerAsunto"), ModoSeguimiento::Ninguno);
    const struct {
        const char *menu;
        ModoSeguimiento modo;
    } casos[] = {{"MnuSeguimientoConsulta", ModoSeguimiento::Consulta},
        {"MnuSeguimientoAsunto", ModoSeguimiento::Seguimiento}, {"MnuTurnarAsunto", ModoSeguimiento::Turnar}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.menu);
        EXPECT_EQ(modoDelPanel(c.menu), c.modo);
        EXPECT_EQ(modoDelPanel("MnuCambiarSegui"), c.modo);
        EXPECT_EQ(modoDelPanel("MnuReestablecerAsunto"), c.modo);
    }
}

// Guards against the hint vanishing as soon as the pointer runs over a menu item or a toolbar button, none of
// which carries a hint of its own.
TEST(FrmInicial, RecorrerMenusNoBorraLaIndicacion)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana, EsperaHolgadaMs));
    auto *barra = ventana.findChild<QStatusBar *>(QStringLiteral("BarraEstado"));
    ASSERT_EQ(barra->currentMessage(), QStringLiteral("Seleccione una opción del menú."));

    QMenuBar *barraMenus = ventana.menuBar();
    QTest::mouseClick(barraMenus, Qt::LeftButton, {},
        barraMenus->actionGeometry(ventana.menu(QStringLiteral("MnuUtilerias"))).center());
    auto *menu = ventana.findChild<QMenu *>(QStringLiteral("MnuUtilerias"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, EsperaHolgadaMs));
    QAction *item = ventana.menu(QStringLiteral("MnuCambiarContrasenia"));
    QTest::mouseMove(menu, menu->actionGeometry(item).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == item; }, EsperaHolgadaMs));
    EXPECT_EQ(barra->currentMessage(), QStringLiteral("Seleccione una opción del menú."));
    menu->close();
}

// Where a screen stands against the place centred over the main window.
QPoint desplazamiento(const QWidget *pantalla, const QWidget *ventana)
{
    const QRect v = ventana->geometry();
    return pantalla->pos()
        - QPoint(v.left() + (v.width() - pantalla->width()) / 2, v.top() + (v.height() - pantalla->height()) / 2);
}

// Guards against a modeless catalog opened twice or reloaded when chosen again, kept after its Cerrar, placed
// off its spot, and against its child not standing 500 twips aside.
TEST(FrmInicial, CatalogosSinModalUnaSolaVez)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    ventana.setWindowState(Qt::WindowNoState);
    ventana.setGeometry(100, 80, 900, 640);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana, EsperaHolgadaMs));
    struct Caso {
        const char *menu, *pantalla, *boton, *hija;
        QPoint aparte, aparteHija; // 500 twips are 33 pixels
    } casos[] = {
        {"MnuCatTipoAsuntos", "FrmCatCategoriaAsuntos", "CmdTipoAsuntos", "FrmCatTipoAsuntos", {33, 33}, {0, 0}},
        {"MnuMuniLoca", "FrmCatMunicipios", "CmdLocalidad", "FrmCatLocalidades", {0, 0}, {33, 33}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.menu);
        ventana.menu(QString::fromLatin1(c.menu))->trigger();
        QPointer<QWidget> pantalla = ventanaAbierta(QString::fromLatin1(c.pantalla));
        ASSERT_TRUE(pantalla);
        EXPECT_FALSE(static_cast<QDialog *>(pantalla.data())->isModal());
        EXPECT_EQ(desplazamiento(pantalla, &ventana), c.aparte);

        // The child, modal over it.
        QPoint aparteHija(-1, -1);
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs))
                return;
            QWidget *hija = QApplication::activeModalWidget();
            EXPECT_EQ(hija->objectName(), QString::fromLatin1(c.hija));
            aparteHija = desplazamiento(hija, &ventana);
            hija->findChild<QToolButton *>(QStringLiteral("CmdCerrar"))->click();
        });
        pantalla->findChild<QToolButton *>(QString::fromLatin1(c.boton))->click();
        EXPECT_EQ(aparteHija, c.aparteHija);

        // Chosen again while open: the same window, as it was left.
        pantalla->findChild<QToolButton *>(QStringLiteral("CmdAgregar"))->click();
        ventana.menu(QString::fromLatin1(c.menu))->trigger();
        EXPECT_EQ(ventanaAbierta(QString::fromLatin1(c.pantalla)), pantalla.data());
        EXPECT_TRUE(pantalla->findChild<QToolButton *>(QStringLiteral("CmdCancelar"))->isVisible());

        // Closed: gone, and the next choice loads afresh.
        pantalla->findChild<QToolButton *>(QStringLiteral("CmdCancelar"))->click();
        pantalla->findChild<QToolButton *>(QStringLiteral("CmdCerrar"))->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.isNull(); }, EsperaHolgadaMs));
        ventana.menu(QString::fromLatin1(c.menu))->trigger();
        QWidget *nueva = ventanaAbierta(QString::fromLatin1(c.pantalla));
        ASSERT_TRUE(nueva);
        EXPECT_FALSE(nueva->findChild<QToolButton *>(QStringLiteral("CmdCancelar"))->isVisible());
        nueva->findChild<QToolButton *>(QStringLiteral("CmdCerrar"))->click();
    }
}

} // namespace

// Guards against the menu options that "velta-admin init" writes drifting from the main window: one option per
// menu title and item (separators are nothing to grant), each description fitting its column.
TEST(FrmInicial, OpcionesRequeridasSonLosMenusDeLaVentana)
{
    SesionDePrueba t;
    FrmInicial ventana(t.sesion());
    QStringList menus;
    for (const QString &nombre : ventana.menus())
        if (!ventana.menu(nombre)->isSeparator())
            menus << nombre;
    QStringList opciones;
    for (const FilasDeTabla &tabla : FilasRequeridas::tablas())
        if (tabla.nombre == QLatin1String("Opciones"))
            for (const QVariantList &fila : tabla.filas) {
                opciones << fila.at(0).toString();
                EXPECT_LE(fila.at(1).toString().size(), 50) << fila.at(0).toString().toStdString();
            }
    EXPECT_EQ(opciones, menus);
}
