#include "shell/FrmInicial.h"

#include "admin/FrmCatOpciones.h"
#include "admin/FrmCatPreferencias.h"
#include "admin/FrmCatRoles.h"
#include "admin/FrmCatUsuarios.h"
#include "admin/FrmPanelDeConfig.h"
#include "app/FrmCambiarContrasenia.h"
#include "app/FrmComentario.h"
#include "app/FrmCreditos.h"
#include "app/FrmTips.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "capture/FrmAdjuntarArchivos.h"
#include "capture/FrmEntregaFisica.h"
#include "capture/FrmRegistro.h"
#include "capture/FrmRegistroAsunto.h"
#include "capture/FrmRegsInterSuscrip.h"
#include "capture/FrmSuscriptoresFrecuentes.h"
#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatAreasInternas.h"
#include "catalogs/FrmCatCategoriaAsuntos.h"
#include "catalogs/FrmCatCtba.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatEstadosRepublica.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/FrmCatInstruccionAsunto.h"
#include "catalogs/FrmCatLugarDeRecepcion.h"
#include "catalogs/FrmCatMunicipios.h"
#include "catalogs/FrmCatOrigenDocto.h"
#include "catalogs/FrmCatPrioridadAsunto.h"
#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "catalogs/FrmCatTipoDocto.h"
#include "catalogs/frmCatCargos.h"
#include "correction/FrmModificaDatosAsunto.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "correction/FrmReestablecerAsunto.h"
#include "db/MenuPrincipal.h"
#include "db/procedures/VentanaPrincipal.h"
#include "followup/FrmRecordarFolios.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "platform/Controles.h"
#include "reports/FrmAsuntosPendyConc.h"
#include "reports/FrmRepConcluidaYSinConcluir.h"
#include "reports/FrmRepPlantillaAcuerdo.h"
#include "reports/FrmRepSec.h"
#include "reports/FrmReportePorFolios.h"
#include "reports/FrmReportesFrecuentes.h"
#include "routing/FrmCambiarSeguimiento.h"
#include "routing/FrmClonarSeguimiento.h"
#include "routing/FrmDelegarSeguimiento.h"
#include "routing/FrmTurnarAsunto.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using Fabrica = QDialog *(*)(Sesion &, QWidget *, ModoSeguimiento);

// A screen whose header panel follows a mode is handed the one in effect.
template <typename Pantalla> QDialog *crea(Sesion &sesion, QWidget *padre, ModoSeguimiento modo)
{
    if constexpr (std::is_constructible_v<Pantalla, Sesion &, QWidget *, ModoSeguimiento>)
        return new Pantalla(sesion, padre, modo);
    else
        return new Pantalla(sesion, padre);
}

// The factory of each screen the menu opens. A case per screen, named once for both the value and the class; a
// screen left out fails the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
Fabrica fabricaDe(MenuPrincipal::Pantalla pantalla)
{
#define VELTA_PANTALLA(Clase)                                                                                          \
    case MenuPrincipal::Pantalla::Clase:                                                                               \
        return &crea<Clase>
    switch (pantalla) {
        VELTA_PANTALLA(FrmCatLugarDeRecepcion);
        VELTA_PANTALLA(FrmCatSuscriptorFrecuente);
        VELTA_PANTALLA(FrmSuscriptoresFrecuentes);
        VELTA_PANTALLA(FrmCatAreasInternas);
        VELTA_PANTALLA(FrmCatAreas);
        VELTA_PANTALLA(FrmCatDependencias);
        VELTA_PANTALLA(frmCatCargos);
        VELTA_PANTALLA(FrmCatFuncionarios);
        VELTA_PANTALLA(FrmCatCategoriaAsuntos);
        VELTA_PANTALLA(FrmCatTipoDocto);
        VELTA_PANTALLA(FrmCatOrigenDocto);
        VELTA_PANTALLA(FrmCatMunicipios);
        VELTA_PANTALLA(FrmCatEstadosRepublica);
        VELTA_PANTALLA(FrmCatInstruccionAsunto);
        VELTA_PANTALLA(FrmCatPrioridadAsunto);
        VELTA_PANTALLA(FrmCatCtba);
        VELTA_PANTALLA(FrmCatPreferencias);
        VELTA_PANTALLA(FrmRegistro);
        VELTA_PANTALLA(FrmTurnarAsunto);
        VELTA_PANTALLA(FrmRegistroAsunto);
        VELTA_PANTALLA(FrmModificaDatosAsunto);
        VELTA_PANTALLA(FrmModificoDatosAsunto);
        VELTA_PANTALLA(FrmAdjuntarArchivos);
        VELTA_PANTALLA(FrmSeguimientoAsunto);
        VELTA_PANTALLA(FrmCambiarSeguimiento);
        VELTA_PANTALLA(FrmDelegarSeguimiento);
        VELTA_PANTALLA(FrmEntregaFisica);
        VELTA_PANTALLA(FrmClonarSeguimiento);
        VELTA_PANTALLA(FrmReestablecerAsunto);
        VELTA_PANTALLA(FrmRecordarFolios);
        VELTA_PANTALLA(FrmReportesFrecuentes);
        VELTA_PANTALLA(FrmReportePorFolios);
        VELTA_PANTALLA(FrmRepSec);
        VELTA_PANTALLA(FrmRepPlantillaAcuerdo);
        VELTA_PANTALLA(FrmAsuntosPendyConc);
        VELTA_PANTALLA(FrmRepConcluidaYSinConcluir);
        VELTA_PANTALLA(FrmCatOpciones);
        VELTA_PANTALLA(FrmCatRoles);
        VELTA_PANTALLA(FrmCatUsuarios);
        VELTA_PANTALLA(FrmPanelDeConfig);
        VELTA_PANTALLA(FrmCambiarContrasenia);
        VELTA_PANTALLA(FrmRegsInterSuscrip);
        VELTA_PANTALLA(FrmTips);
        VELTA_PANTALLA(FrmCreditos);
        VELTA_PANTALLA(FrmComentario);
    }
#undef VELTA_PANTALLA
    return nullptr;
}
#pragma GCC diagnostic pop

constexpr int LadoIcono = 32;

// The style's picture, and for the disabled state its grey version faded: several of these pictures are grey
// already, and their plain grey version looked enabled.
QIcon iconoDeBarra(const QStyle *estilo, QStyle::StandardPixmap cual)
{
    const QIcon deEstilo = estilo->standardIcon(cual);
    const QPixmap gris = deEstilo.pixmap(QSize(LadoIcono, LadoIcono), QIcon::Disabled);
    QPixmap tenue(gris.size());
    tenue.setDevicePixelRatio(gris.devicePixelRatio());
    tenue.fill(Qt::transparent);
    {
        QPainter pintor(&tenue);
        pintor.setOpacity(0.4);
        pintor.drawPixmap(0, 0, gris);
    }
    QIcon icono;
    icono.addPixmap(deEstilo.pixmap(QSize(LadoIcono, LadoIcono)), QIcon::Normal);
    icono.addPixmap(tenue, QIcon::Disabled);
    return icono;
}

// The area under the menus and toolbar: a gradient from top to bottom, painted from a strip kept for its height.
// A style-sheet gradient was computed over the whole maximised area on every paint, most of the time between the
// login and the main window shown.
class FondoDegradado : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *evento) override
    {
        if (m_franja.height() != height()) {
            QLinearGradient degradado(0, 0, 0, height());
            degradado.setColorAt(0, QColor(0xdf, 0xe8, 0xf3));
            degradado.setColorAt(1, QColor(0x9f, 0xb6, 0xd2));
            m_franja = QPixmap(AnchoFranja, std::max(1, height()));
            QPainter(&m_franja).fillRect(m_franja.rect(), degradado);
        }
        QPainter(this).drawTiledPixmap(evento->rect(), m_franja, evento->rect().topLeft());
    }

private:
    static constexpr int AnchoFranja = 64;
    QPixmap m_franja;
};

const QString TituloVentana = QStringLiteral(">>> Sistema VELTA >>>");
const QString MensajeEnReposo = QStringLiteral("Seleccione una opción del menú.");

} // namespace

FrmInicial::FrmInicial(Sesion &sesion, QWidget *padre)
    : FrmInicial(sesion, SinUsuario{}, padre)
{
    aplicaUsuario();
}

FrmInicial::FrmInicial(Sesion &sesion, SinUsuario, QWidget *padre)
    : QMainWindow(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmInicial"));
    // Fill the screen also where no window manager honours the maximised state.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setContextMenuPolicy(Qt::PreventContextMenu);

    VELTA_CREA(BarraEstado, this);
    setStatusBar(BarraEstado);

    creaMenus();
    creaBarraHerramientas();
    creaAreaCentral();

    LblFechaVersion->setText(QLocale().toString(m_sesion.FechaVersion, QLocale::ShortFormat));
    // The window sees Esc before its controls do: also the menu bar, which keeps the focus after a menu was
    // closed with Esc.
    VeTeclasAntes(this, [this](QKeyEvent *tecla) {
        if (tecla->key() != Qt::Key_Escape || tecla->modifiers() != Qt::NoModifier)
            return false;
        preguntaSalir();
        return true;
    });
}

void FrmInicial::preparaDibujo()
{
    // The native window, and with it the backing store that the first paint will use.
    winId();
    QBackingStore *dibujo = backingStore();
    if (!dibujo || !screen())
        return;
    // A maximised window fills the work area less the frame the platform draws around it, where the platform
    // knows that frame before the window shows; else it is at most as large as the work area, and a slightly
    // smaller one reuses the same memory. A store of another size is made anew at the first paint.
    QSize tamano = screen()->availableGeometry().size();
    if (const QWindow *ventana = windowHandle())
        tamano = tamano.shrunkBy(ventana->frameMargins());
    const QRect area(QPoint(), tamano);
    dibujo->resize(area.size());
    dibujo->beginPaint(area);
    if (QPaintDevice *dispositivo = dibujo->paintDevice()) {
        QPainter pintor(dispositivo);
        pintor.fillRect(area, palette().window());
    }
    dibujo->endPaint();
    // Drawn once unseen: making the icons, letters and style's pictures took most of the first paint's 20 ms.
    QImage dibujado(size(), QImage::Format_ARGB32_Premultiplied);
    render(&dibujado);
}

void FrmInicial::aplicaUsuario()
{
    m_sesion.FrmInicial = this;
    m_sesion.BarraEstado = BarraEstado;
    aplicaPermisos();
    setWindowTitle(TituloVentana + QStringLiteral(" - Usuario: ") + m_sesion.NombreUsuario + QStringLiteral(" - ")
        + m_sesion.Iniciales + QStringLiteral(" - ") + m_sesion.NombreAreaInt);
}

QAction *FrmInicial::menu(const QString &nombre) const
{
    return m_menus.value(nombre);
}

QString FrmInicial::pantallaDe(const QString &nombre)
{
    const MenuPrincipal::Elemento *e = MenuPrincipal::elemento(nombre);
    return e && e->pantalla ? MenuPrincipal::nombreDe(*e->pantalla) : QString();
}

void FrmInicial::creaMenus()
{
    QMenu *titulo = nullptr;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        const QString nombre = QString::fromLatin1(e.nombre);
        QAction *accion = nullptr;
        switch (e.tipo) {
        case MenuPrincipal::Tipo::Titulo:
            titulo = menuBar()->addMenu(QString::fromUtf8(e.caption));
            titulo->setObjectName(nombre);
            accion = titulo->menuAction();
            break;
        case MenuPrincipal::Tipo::Separador:
            accion = titulo->addSeparator();
            accion->setObjectName(nombre);
            break;
        case MenuPrincipal::Tipo::Elemento:
            accion = titulo->addAction(QString::fromUtf8(e.caption));
            accion->setObjectName(nombre);
            accion->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
            // Hidden items are never shown; a hidden action's shortcut does not fire either.
            accion->setVisible(!e.oculto);
            if (nombre == QLatin1String("MnuSalir"))
                connect(accion, &QAction::triggered, this, [this] {
                    termina();
                    close();
                });
            else if (e.pantalla)
                connect(accion, &QAction::triggered, this, [this, nombre] { abre(nombre); });
            break;
        }
        m_menus.insert(nombre, accion);
        m_orden << nombre;
    }
    MnuRecordarFolios = m_menus.value(QStringLiteral("MnuRecordarFolios"));
}

void FrmInicial::creaBarraHerramientas()
{
    VELTA_CREA(BarraHerramientas, this);
    BarraHerramientas->setMovable(false);
    BarraHerramientas->setFloatable(false);
    BarraHerramientas->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    BarraHerramientas->setIconSize(QSize(LadoIcono, LadoIcono));
    addToolBar(Qt::TopToolBarArea, BarraHerramientas);
    const QMetaEnum imagenes = QMetaEnum::fromType<QStyle::StandardPixmap>();
    for (const MenuPrincipal::Elemento *e : MenuPrincipal::botones()) {
        QAction *item = m_menus.value(QString::fromLatin1(e->nombre));
        const auto imagen = static_cast<QStyle::StandardPixmap>(imagenes.keyToValue(e->boton.icono));
        QAction *boton
            = BarraHerramientas->addAction(iconoDeBarra(style(), imagen), QString::fromUtf8(e->boton.caption));
        boton->setToolTip(QString::fromUtf8(e->boton.tooltip));
        boton->setEnabled(false);
        connect(item, &QAction::enabledChanged, boton, &QAction::setEnabled);
        connect(boton, &QAction::triggered, item, &QAction::trigger);
    }
    QAction *salir
        = BarraHerramientas->addAction(iconoDeBarra(style(), QStyle::SP_DialogCloseButton), QStringLiteral("Salir"));
    salir->setToolTip(QStringLiteral("Tecla <Esc>"));
    connect(salir, &QAction::triggered, this, &FrmInicial::preguntaSalir);
}

void FrmInicial::creaAreaCentral()
{
    auto *central = new FondoDegradado(this);
    central->setObjectName(QStringLiteral("AreaCentral"));
    setCentralWidget(central);

    VELTA_CREA(Label1, QStringLiteral("Versión:"), central);
    VELTA_CREA(LblFechaVersion, central);

    VELTA_CREA(FraRecordatorio, central);
    FraRecordatorio->setFrameShape(QFrame::NoFrame);
    VELTA_CREA(ShpRecordatorio, FraRecordatorio);
    ShpRecordatorio->setFrameShape(QFrame::Box);
    ShpRecordatorio->setLineWidth(2);
    ShpRecordatorio->setStyleSheet(QStringLiteral("#ShpRecordatorio { background: #fff8dc; }"));
    VELTA_CREA(LblRecordatorio, QStringLiteral("Tiene Asuntos que Recordar"), ShpRecordatorio);
    LblRecordatorio->setAlignment(Qt::AlignCenter);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(14.25);
    LblRecordatorio->setFont(fuente);
    LblRecordatorio->setCursor(Qt::PointingHandCursor);
    LblRecordatorio->installEventFilter(this);
    auto *borde = new QVBoxLayout(ShpRecordatorio);
    borde->setContentsMargins(24, 16, 24, 16);
    borde->addWidget(LblRecordatorio);
    auto *marco = new QVBoxLayout(FraRecordatorio);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(ShpRecordatorio);
    FraRecordatorio->setVisible(false);

    // A click waits out the double-click interval: a double-click hides the notice instead of opening the list.
    m_clicRecordatorio = new QTimer(this);
    m_clicRecordatorio->setSingleShot(true);
    m_clicRecordatorio->setInterval(QApplication::doubleClickInterval());
    connect(m_clicRecordatorio, &QTimer::timeout, this, [this] { abre(QStringLiteral("MnuRecordarFolios")); });

    VELTA_CREA(Image1, central);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));

    auto *rejilla = new QGridLayout(central);
    rejilla->addWidget(Label1, 0, 1, Qt::AlignRight);
    rejilla->addWidget(LblFechaVersion, 0, 2);
    rejilla->addWidget(FraRecordatorio, 1, 0, 1, 3, Qt::AlignCenter);
    rejilla->addWidget(Image1, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    rejilla->setRowStretch(1, 1);
    rejilla->setColumnStretch(0, 1);
}

void FrmInicial::aplicaPermisos()
{
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos())
        if (!e.siempreHabilitado)
            m_menus.value(QString::fromLatin1(e.nombre))->setEnabled(false);
    try {
        const MenusOtorgados otorgados = MenusOtorgadosAlUsuario(m_sesion.conexion(), {m_sesion.CveUsuario});
        for (const QString &nombre : m_orden)
            if (otorgados.Todos || otorgados.Menus.contains(nombre))
                m_menus.value(nombre)->setEnabled(true);
    } catch (const ErrorBD &e) {
        // Only what every role has stays available.
        MensajeError(m_sesion.prompts(),
            m_sesion.Saludo + QStringLiteral("No fue posible leer las opciones permitidas a su rol.")
                + m_sesion.DobleSalto + e.numeroYTexto());
    }
}

void FrmInicial::abre(const QString &nombre)
{
    const MenuPrincipal::Elemento *e = MenuPrincipal::elemento(nombre);
    if (!e || !e->pantalla)
        return;
    const Fabrica fabrica = fabricaDe(*e->pantalla);
    // A modeless screen is open once: chosen again, it comes forward as it is.
    if (QDialog *abierta = m_sinModal.value(nombre); abierta && abierta->isVisible()) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    if (e->modo != MenuPrincipal::Modo::Ninguno)
        m_modo = e->modo;
    try {
        QDialog *pantalla = fabrica(m_sesion, this, m_modo);
        if (e->apertura == MenuPrincipal::Apertura::SinModal) {
            // Gone when closed, so that the next choice loads it afresh.
            connect(pantalla, &QDialog::finished, pantalla, &QObject::deleteLater);
            m_sinModal.insert(nombre, pantalla);
            if (!pantalla->testAttribute(Qt::WA_Resized))
                pantalla->adjustSize();
            CentraForma(m_sesion, pantalla);
            pantalla->show();
            return;
        }
        if (e->apertura == MenuPrincipal::Apertura::ModalSinCentrar) {
            // Where the platform puts it, but within the screen.
            MantieneEnPantalla(pantalla, this);
            pantalla->exec();
        } else
            MuestraModal(m_sesion, pantalla);
        delete pantalla;
    } catch (const ErrorBD &e) {
        MensajeNoSeAbrioLaPantalla(m_sesion, e);
    }
}

void FrmInicial::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::ActivationChange)
        MensajeBarraEstado(m_sesion, isActiveWindow() ? MensajeEnReposo : QString());
    QMainWindow::changeEvent(evento);
}

bool FrmInicial::event(QEvent *evento)
{
    // No menu item or toolbar button carries a hint of its own: running the pointer over them sends an empty
    // one, which must not wipe the hint (or whatever else the status bar shows).
    if (evento->type() == QEvent::StatusTip && static_cast<QStatusTipEvent *>(evento)->tip().isEmpty())
        return true;
    return QMainWindow::event(evento);
}

bool FrmInicial::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == LblRecordatorio) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            m_dobleClic = true;
            m_clicRecordatorio->stop();
            FraRecordatorio->setVisible(false);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            if (m_dobleClic)
                m_dobleClic = false;
            else
                m_clicRecordatorio->start();
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void FrmInicial::preguntaSalir()
{
    if (Pregunta(m_sesion.prompts(), m_sesion.Saludo + QStringLiteral(" ¿Realmente desea salir?"))
        != QLatin1String("SI"))
        return;
    termina();
    close();
}

void FrmInicial::closeEvent(QCloseEvent *evento)
{
    if (!m_terminando) {
        if (Pregunta(m_sesion.prompts(), m_sesion.Saludo + QStringLiteral(" ¿Realmente desea salir?"))
            != QLatin1String("SI")) {
            evento->ignore();
            return;
        }
        termina();
    }
    evento->accept();
}

void FrmInicial::termina()
{
    m_terminando = true;
    m_clicRecordatorio->stop();
    // No window outlives the connection: the modeless catalogs close with the main window (they have no close
    // box, so they are deleted, their children with them).
    for (const QPointer<QDialog> &pantalla : std::as_const(m_sinModal))
        delete pantalla.data();
    m_sinModal.clear();
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    for (QWidget *ventana : ventanas)
        if (ventana != this && ventana->isVisible())
            ventana->close();
    m_sesion.cierraConexion();
    QCoreApplication::quit();
}
