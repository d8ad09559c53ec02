#include "shell/FrmAcceso.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Sesion.h"
#include "db/BusquedasPreparadas.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"
#include "db/procedures/Acceso.h"
#include "platform/Controles.h"
#include "platform/TextoDesplazable.h"
#include "shell/ImagenesAcceso.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <optional>

namespace {

const QString Bienvenida = QStringLiteral("Bienvenido(a) al Sistema VELTA") + QString(24, QLatin1Char(' '));
const QString UsuarioIncorrecto = QStringLiteral("El usuario y/o la contraseña es(son) incorrecto(s) ");
const QString SinDatosEntidad
    = QStringLiteral("No existen datos en la tabla preferencias. Las plantillas de Word y algúnos reportes se"
                     " generarán incorrectamente.");
const QString RevisePreferencias = QStringLiteral("Revise los datos de preferencias y vuelva a ejecutar el sistema.");
const QString FalloDeLaBase = QStringLiteral("No fue posible validar el acceso en la base de datos.");

const QColor Fondo(255, 192, 192);
const QColor ColorBanner(0, 0, 128);
const QColor ColorSombra(128, 64, 64);
constexpr int LongitudMaxima = 10;
constexpr int DesplazamientoSombra = 4; // 60 twips

bool recibeRecordatorio(const QString &rol)
{
    return rol == Roles::Rol02 || rol == Roles::Rol06;
}

// A box with its shadow block set a little right of and below it.
void conSombra(QLineEdit *caja, QLabel *sombra, QWidget *contenedor)
{
    const QSize tam(150, caja->sizeHint().height());
    contenedor->setFixedSize(tam + QSize(DesplazamientoSombra, DesplazamientoSombra));
    sombra->setAutoFillBackground(true);
    QPalette pal = sombra->palette();
    pal.setColor(QPalette::Window, ColorSombra);
    sombra->setPalette(pal);
    sombra->setGeometry(QRect(QPoint(DesplazamientoSombra, DesplazamientoSombra), tam));
    caja->setGeometry(QRect(QPoint(0, 0), tam));
    caja->raise();
}

} // namespace

// The rounded, hatched panel under the instruction.
class PanelRayado : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(150, 60, 60), 1.5));
        p.setBrush(QColor(255, 224, 224));
        p.drawRoundedRect(r, 12, 12);
        p.setBrush(QBrush(QColor(230, 170, 170), Qt::BDiagPattern));
        p.drawRoundedRect(r, 12, 12);
    }
};

// One attempt to log in: what was typed, the user's row and the other reads, and the password check's outcome.
struct FrmAcceso::Intento {
    QString usuario;
    QString clave;
    QRVSDatosUsuarioYAreaResultado u;
    std::optional<QRVSDatosEntidadResultado> entidad;
    bool habilitada = false;
    bool hayRecordatorio = false;
    std::optional<ErrorBD> error; // a read that failed meanwhile
    // Written by the check's thread, read once it has ended.
    std::atomic<bool> aceptada{false};
    std::optional<ErrorBD> errorDeVerificacion;
};

FrmAcceso::FrmAcceso(Sesion &sesion, AbreVentanaPrincipal abreVentanaPrincipal, QWidget *padre,
    PreparaVentanaPrincipal preparaVentanaPrincipal)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
    , m_abreVentanaPrincipal(std::move(abreVentanaPrincipal))
    , m_preparaVentanaPrincipal(std::move(preparaVentanaPrincipal))
{
    setObjectName(QStringLiteral("FrmAcceso"));
    setWindowTitle(QStringLiteral("Acceso al Sistema"));
    setFixedSize(663, 265); // 9945 x 3975 twips
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Fondo);
    setPalette(pal);

    creaEncabezado();
    creaDatosAcceso();
    creaBotones();

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(Image1, 0, Qt::AlignRight | Qt::AlignTop);
    derecha->addStretch();
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    derecha->addLayout(botones);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(Shape2);
    izquierda->addSpacing(10);
    auto *rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    rejilla->setVerticalSpacing(10);
    rejilla->addWidget(Label1_0, 0, 0);
    rejilla->addWidget(TxtUsuario->parentWidget(), 0, 1, Qt::AlignLeft);
    rejilla->addWidget(Label1_1, 1, 0);
    rejilla->addWidget(TxtClave->parentWidget(), 1, 1, Qt::AlignLeft);
    rejilla->setColumnStretch(1, 1);
    izquierda->addLayout(rejilla);
    izquierda->addStretch();

    auto *cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(24);
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addLayout(derecha);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 8, 12, 12);
    principal->addWidget(sText1);
    principal->addSpacing(8);
    principal->addLayout(cuerpo, 1);

    setTabOrder(TxtUsuario, TxtClave);
    setTabOrder(TxtClave, CmdAceptar);
    setTabOrder(CmdAceptar, CmdCerrar);
    TxtUsuario->setFocus();

    VELTA_CREA(Timer, this);
    Timer->setInterval(250);
    connect(Timer, &QTimer::timeout, this, &FrmAcceso::Timer_Timer);
    Timer->start();

    // A new PostgreSQL session reads the tables' descriptions as it first plans a statement on them (about 7 ms
    // for the user's look-up): it looks a user up once while the window waits for the keys, so that "Aceptar"
    // starts the password check at once. A failure here is left for "Aceptar" to report.
    QTimer::singleShot(0, this, [this] {
        try {
            UsuarioSinVerificar(m_sesion.conexion(), QString());
        } catch (const ErrorBD &) {
        }
    });
}

void FrmAcceso::creaEncabezado()
{
    VELTA_CREA(sText1, this);
    sText1->setCaption(Bienvenida);
    sText1->setInterval(200);
    QFont f = sText1->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    sText1->setFont(f);
    sText1->setColorTexto(ColorBanner);

    VELTA_CREA(Shape2, this);
    Shape2->setFixedHeight(40);
    VELTA_CREA(Label3, QStringLiteral("Proporciona tu clave y contraseña"), Shape2);
    Label3->setFont(QFont(QStringLiteral("Arial"), 12));
    Label3->setAlignment(Qt::AlignCenter);
    auto *capa = new QVBoxLayout(Shape2);
    capa->setContentsMargins(8, 4, 8, 4);
    capa->addWidget(Label3);

    VELTA_CREA(Image1, this);
    Image1->setFixedSize(ImagenesAcceso::LadoCandado, ImagenesAcceso::LadoCandado);
    Image1->setPixmap(ImagenesAcceso::Seguridad(0));
}

void FrmAcceso::creaDatosAcceso()
{
    const QFont arial(QStringLiteral("Arial"), 12);
    VELTA_CREA(Label1_0, QStringLiteral("Usuario:"), this);
    VELTA_CREA(Label1_1, QStringLiteral("Contraseña:"), this);
    for (QLabel *l : {Label1_0, Label1_1}) {
        l->setFont(arial);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto *cajaUsuario = new QWidget(this);
    VELTA_CREA(TxtUsuario, cajaUsuario);
    VELTA_CREA(Label2_0, cajaUsuario);
    TxtUsuario->setMaxLength(LongitudMaxima);
    conSombra(TxtUsuario, Label2_0, cajaUsuario);

    auto *cajaClave = new QWidget(this);
    VELTA_CREA(TxtClave, cajaClave);
    VELTA_CREA(Label2_1, cajaClave);
    TxtClave->setMaxLength(LongitudMaxima);
    TxtClave->setEchoMode(QLineEdit::Password);
    TxtClave->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    conSombra(TxtClave, Label2_1, cajaClave);

    Label1_0->setBuddy(TxtUsuario);
    Label1_1->setBuddy(TxtClave);
    SeleccionaTextoAlEntrar(TxtUsuario);
    SeleccionaTextoAlEntrar(TxtClave);
}

void FrmAcceso::creaBotones()
{
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdCerrar, this);
    connect(CmdAceptar, &Botones::CmdAceptar::Click, this, &FrmAcceso::CmdAceptar_Click);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::reject);
    // The login starts only from the accept control: Enter in a box presses nothing.
}

void FrmAcceso::keyPressEvent(QKeyEvent *evento)
{
    // Only "Cerrar" leaves the login: Esc does nothing.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FrmAcceso::Timer_Timer()
{
    // Counter before the tick -> picture: 0 (or less) -> 01, 1 -> 02, ..., 8 (or more) -> 09, then back to 0.
    const int cuadro = std::clamp(m_contador, 0, 8) + 1;
    m_contador = m_contador >= 8 ? 0 : std::max(m_contador, 0) + 1;
    m_imagen = QStringLiteral("Seguridad%1").arg(cuadro, 2, 10, QLatin1Char('0'));
    Image1->setPixmap(ImagenesAcceso::Seguridad(cuadro));
}

void FrmAcceso::rechaza()
{
    MensajeError(m_sesion.prompts(), UsuarioIncorrecto);
    TxtUsuario->setFocus();
    SeleccionaTexto(TxtUsuario);
}

FrmAcceso::~FrmAcceso()
{
    // A check still running ("Cerrar" pressed meanwhile) is waited for: it writes into the attempt.
    if (m_verificacion) {
        m_verificacion->disconnect(this);
        m_verificacion->wait();
        delete m_verificacion;
    }
}

void FrmAcceso::CmdAceptar_Click()
{
    if (m_verificacion)
        return;
    auto intento = std::make_unique<Intento>();
    intento->usuario = TxtUsuario->text();
    intento->clave = TxtClave->text();
    Conexion &c = m_sesion.conexion();
    try {
        // The key must come back exactly as typed.
        auto u = UsuarioSinVerificar(c, intento->usuario);
        if (!u || u->CveUsuario != intento->usuario) {
            rechaza();
            return;
        }
        intento->u = std::move(*u);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FalloDeLaBase + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }

    // The password check is a whole Argon2id hash (over 100 ms): it runs on a thread of its own while this one
    // reads what the login needs and builds the main window unseen where the start-up has not built it yet.
    // Nothing is shown, kept in the user context or written until the check passed (concluye).
    m_intento = std::move(intento);
    Intento *x = m_intento.get();
    m_verificacion = QThread::create([x, escrita = x->clave, almacenada = x->u.Clave] {
        try {
            x->aceptada = Contrasenias::verifica(escrita, almacenada);
        } catch (const ErrorBD &e) {
            x->errorDeVerificacion = e;
        }
    });
    connect(m_verificacion, &QThread::finished, this, &FrmAcceso::concluye);
    m_verificacion->start();

    try {
        x->entidad = QRVSDatosEntidad(c);
        x->habilitada = TKMSOpcionesGralesPorArea(c, {x->u.CveArea}).Habilitado;
        x->hayRecordatorio
            = recibeRecordatorio(x->u.ClaveRol) && ExistenRecordatoriosDelDia(c, x->u.CveArea, QDate::currentDate());
    } catch (const ErrorBD &e) {
        x->error = e;
    }
    if (x->error)
        return;
    if (m_preparaVentanaPrincipal)
        m_preparaVentanaPrincipal();
}

void FrmAcceso::concluye()
{
    m_verificacion->wait();
    delete std::exchange(m_verificacion, nullptr);
    const std::unique_ptr<Intento> x = std::move(m_intento);
    // Closed meanwhile with "Cerrar": the attempt is dropped.
    if (!isVisible())
        return;
    if (!x->aceptada && !x->errorDeVerificacion) {
        rechaza();
        return;
    }
    try {
        if (x->errorDeVerificacion)
            throw *x->errorDeVerificacion;
        if (x->error)
            throw *x->error;
        GuardaComoHash(m_sesion.conexion(), x->u, x->clave);
    } catch (const ErrorBD &e) {
        // Nothing of the user context is kept: the user may try again.
        MensajeError(m_sesion.prompts(), FalloDeLaBase + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    const QRVSDatosUsuarioYAreaResultado &u = x->u;
    if (!x->entidad)
        MensajeError(m_sesion.prompts(),
            u.Alias + m_sesion.DobleSalto + SinDatosEntidad + m_sesion.DobleSalto + RevisePreferencias);

    // The user context is written once, only after the check and every read succeeded.
    Sesion &s = m_sesion;
    s.CveUsuario = u.CveUsuario;
    s.NombreUsuario = u.Nombre;
    s.Saludo = u.Alias + s.DobleSalto;
    s.CveArea = u.CveArea;
    s.CveAreaInt = u.CveAreaInt;
    s.ClaveRol = u.ClaveRol;
    s.RegsARecuperar = u.RegsARecuperar;
    s.NombreArea = u.NombreArea;
    s.FolioInicial = u.FolioInicial;
    s.Iniciales = u.Iniciales;
    s.NombreAreaInt = u.NombreAreaInt;
    s.NombreTitularEnt = x->entidad ? x->entidad->NombreTitularEnt : QString();
    s.NombreSecretarioTit = x->entidad ? x->entidad->NombreSecretarioTit : QString();
    s.NombreEntidad = x->entidad ? x->entidad->NombreEntidad : QString();
    s.AreaHabilitada = x->habilitada;
    // The session's first search would read the area's texts and plan its statements for the first time: a
    // connection of the searches' own does it, on a thread of its own, which nothing waits for. It starts only once
    // the password is checked: beside the check it slowed the check down (both read memory as fast as the machine
    // allows).
    s.preparaBusquedas(std::make_unique<BusquedasPreparadas>(s.conexion().configuracion(), u.CveArea));

    Timer->stop();
    accept();
    if (m_abreVentanaPrincipal)
        m_abreVentanaPrincipal(x->hayRecordatorio);
}
