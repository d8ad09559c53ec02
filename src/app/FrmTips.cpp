/*
 * Shows a series of keyboard tips one at a time, with controls below the text to practise on. The
 * texts are put together once, when the dialog is constructed, and kept in m_tips; m_actual says
 * which one is on screen, counted from 1. The two arrow buttons check the end of the list they are
 * heading for, move m_actual by one and have muestraTip write the text. Several tips tell the user
 * to act on this very screen, so the texts, the focus, the button letters and the order of the
 * controls depend on each other.
 */
#include "app/FrmTips.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Tool tips that name the kind of control, in step with the words the tips use; this one serves
// the tip's own box and both practice boxes, the next one the two arrow buttons.
const QString CajaDeTexto = QStringLiteral("Este es una caja de texto");
const QString BotonDeComando = QStringLiteral("Este es un botón de comando");

// Tips 5 to 13: a screen of the main window opened from the keyboard.
QString tipDeAtajo(const QString &primera, const QString &ultima)
{
    // The doubled line ends leave a blank line on each side of the middle sentence. The tip for
    // <Ctrl + R> thus reads as three paragraphs: what can be opened, where the user must be, and
    // which keys to press.
    return primera + QStringLiteral("\r\rCuando te encuentras en la pantalla principal de VELTA\r\r") + ultima;
}

// Tips 15 to 19: something every desktop does, and an exercise on this screen.
QString tipDeEjercicio(const QString &enunciado, const QString &ejercicio)
{
    // The exercise continues the sentence on the same line, after the comma, so it is passed
    // without a line end of its own.
    return enunciado + QStringLiteral("\r\rPruébalo ahora mismo!, ") + ejercicio;
}

} // namespace

// Builds the full list, in the order shown, by adding one common closing line to each text. Lines
// end in "\r" here; muestraTip turns them into "\n" when a tip is shown.
QStringList FrmTips::Tips()
{
    // The position in this list is the tip's number, and some tips rely on the screen. The 2nd has
    // the user press the space bar with the focus on CmdSiguiente, the 4th press <ALT + S>, the
    // letter underlined in "&Siguiente". The 14th uses CmbPrueba, the 15th walks the controls with
    // <TAB>, and the 18th and 19th cut, paste and undo in the practice boxes. Inserting a tip
    // shifts the numbers that follow; changing one of those controls means rereading its tip.
    const QStringList textos = {
        QStringLiteral("Muchos usuarios tienen la mala costumbre de utilizar el Mouse para manejar las aplicaciones de "
                       "Windows. Es cierto, ésta técnica reduce considerablemente la eficiencia en el manejo de los "
                       "programas para Windows.\r\rAplicate!!!, el uso del teclado y las combinaciones de teclas "
                       "principales de cualquier programa te da un plus y aumentará tu eficiencia al manejar cualquier "
                       "sistema o aplicación de Windows."),
        QStringLiteral(
            "Puedes hacer clic en un botón de comando con <BARRA ESPACIADORA>\r\rCuando un botón de comando "
            "tiene el foco como ahora lo tiene el botón siguiente, puedes pulsar la <BARRA ESPACIADORA> y es "
            "como si se hiciera clic en el botón. Pruébalo ahora, pulsa la <BARRA ESPACIADORA> y verás que "
            "pasarás al siguiente Tip."),
        QStringLiteral(
            "Puedes ejecutar cualquier módulo con el teclado.\rLos menues y las opciones de los menues también "
            "tienen letras subrayadas.\rEstando en la pantalla principal de VELTA: \r1. Presiona la tecla "
            "<ALT>, verás como se resaltan las letras subrayadas de cada menu\r2. Enseguida pulsa una de las "
            "letras subrayadas para desplegar las opciones del menú y sus respectivas letras subrayadas\r3. "
            "Finalmente pulsa la letra de la opción que necesites ejecutar.\r\rNota: Después de pulsar <ALT> "
            "también puedes seleccionar cualquier módulo con flechas del cursor y cuando estés sobre la opción "
            "deseada pulsa <ENTER> ."),
        QStringLiteral(
            "Puedes hacer clic en un botón de comando con <ALT + Tecla Subrayada>\r\rLos botones de comando "
            "tienen una letra subrayada, y al pulsar la tecla ALT + (Letra subrayada), es como si se hiciera "
            "clic en el botón. Pruebalo ahora mismo, pulsa <ALT + S> y verás que pasarás al siguiente Tip."),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Captura desde el teclado."),
            QStringLiteral("al pulsar <Ctrl + C> se ejecuta automáticamente la pantalla para Captuar asuntos.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Turnar Asunto desde el teclado."),
            QStringLiteral("al pulsar <Ctrl + T> se ejecuta automáticamente la pantalla para Turnar un Asunto.)")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Seguimiento del Asunto desde el teclado."),
            QStringLiteral(
                "al pulsar <Ctrl + S> se ejecuta automáticamente la pantalla para dar el Seguimiento a un Asunto.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Reportes Frecuentes desde el teclado."),
            QStringLiteral("al pulsar <Ctrl + R> se ejecuta automáticamente la pantalla de Reportes Frecuentes.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Modificar Datos del Asunto desde el teclado."),
            QStringLiteral(
                "al pulsar <Ctrl + M> se ejecuta automáticamente la pantalla de Modificar Datos del Asunto.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Entrega Física desde el teclado."),
            QStringLiteral("al pulsar <Ctrl + E> se ejecuta automáticamente la pantalla de Entrega Física .")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Consulta del Seguimiento desde el teclado."),
            QStringLiteral("al pulsar <Ctrl + F> se ejecuta automáticamente la pantalla de Consulta de Seguimiento.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Reporte por Folios."),
            QStringLiteral("al pulsar <Ctrl + I> se ejecuta automáticamente la pantalla de Reporte por Folios.")),
        tipDeAtajo(QStringLiteral("Puedes ejecutar el módulo de Tips."),
            QStringLiteral("al pulsar <Ctrl + P> se ejecuta automáticamente la pantalla de Reporte por Folios.")),
        QStringLiteral("Puedes deplegar una lista de elementos con el teclado.\r\rCuando el foco se encuentre en un "
                       "control que despliegue varios elementos (como el que esta abajo) al pulsar la combinación de "
                       "teclas <ALT + Flecha abajo> se despliega la lista para ver los elementos que contiene y luego "
                       "con flechas del cursor poder seleccionarlos.\r\rPruébalo ahora mismo!, ve a la lista "
                       "desplegable de mas abajo y pulsa <Alt + Flecha abajo> verás los demás elementos de la lista. "),
        tipDeEjercicio(QStringLiteral("Que en cualquier sistema operativo Windows la tecla estándar para avanzar entre "
                                      "los campos de cualquier pantalla es con la tecla <TAB> y que esto funciona en "
                                      "cualquier sistema operativo Windows."),
            QStringLiteral("pulsa la tecla TAB varias veces y verás que el foco pasará por todos los controles de esta "
                           "pantalla.")),
        tipDeEjercicio(
            QStringLiteral("Que en cualquier sistema operativo Windows al presionar la combinación de teclas "
                           "<ALT + TAB> puedes trasladarte por las aplicaciones activas en la barra de "
                           "tareas"),
            QStringLiteral("pulsa la tecla <ALT> y no dejes de presionarla, enseguida pulsa <TAB> y veras las "
                           "aplicaciones que tienes activas, pulsa varias veces <TAB> y suelta las dos teclas cuando "
                           "llegues a la aplicación que necesitas activar.")),
        tipDeEjercicio(QStringLiteral("Que en cualquier sistema operativo Windows al presionar <Tecla Windows + E> se "
                                      "ejecuta el Explorador de Windows."),
            QStringLiteral("pulsa <Tecla Windows + E> y se ejecutará el Explorador de Windows.")),
        tipDeEjercicio(QStringLiteral("Que en cualquier sistema operativo Windows al presionar <Ctrl + C> Copia el "
                                      "texto seleccionado, <Ctrl + X> Corta el texto seleccionado y <Ctrl + V> Pega el "
                                      "texto copiado o cortado."),
            QStringLiteral("Selecciona el texto de la caja de texto de abajo, copialo <Ctrl + C> o cortalo <Ctrl + X> "
                           "y pégalo <Ctrl + V> en en la otra caja de texto que está más abajo.")),
        tipDeEjercicio(QStringLiteral("Que en cualquier sistema operativo Windows al presionar <Ctrl + Z> Deshacer la "
                                      "ultima acción de copiar, cortar o pegar."),
            QStringLiteral("Selecciona el texto de abajo, cortalo y luego pulsa <Ctrl + Z> verás que se deshace la "
                           "ultima acción de cortar o pegar acción.")),
        QStringLiteral("Creeme!!, que si aplicas todos estos Tips, tu habilidad en al manejo de cualquier computadora "
                       "aumentará de manera considerable.\r\r\r\r"),
    };
    QStringList tips;
    // The closing line is added here so that the texts above need not repeat it. The last text
    // already ends in four line ends, so with these two its closing line stands after five blank
    // lines.
    for (const QString &texto : textos)
        tips << texto + QStringLiteral("\r\rPruebalo!!!!!..... funciona de verdad!!!! ;-)");
    return tips;
}

FrmTips::FrmTips(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_tips(Tips())
{
    // The controls come first, because muestraTip writes into TxtTip and the lines after it use
    // CmbPrueba and CmdSiguiente. m_actual must already hold a valid tip number when muestraTip is
    // called here.
    setObjectName(QStringLiteral("FrmTips"));
    setWindowTitle(QStringLiteral("Tips para el manejo eficiente del sistema"));
    creaControles();
    muestraTip();
    CmbPrueba->setCurrentIndex(0);
    // The second tip speaks of the focus resting on the next button.
    CmdSiguiente->setFocus();
    TomaSoloSusTeclas(this, true);
}

void FrmTips::creaControles()
{
    VELTA_CREA(Label1, QStringLiteral("Sabías que..."), this);
    Label1->setToolTip(QStringLiteral("Esta es una etiqueta"));
    // font() gives a copy, so the change takes effect with setFont. The size is relative to the
    // label's own: 10 points become 15.
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.5);
    Label1->setFont(titulo);

    VELTA_CREA(TxtTip, this);
    // Without this, <TAB> would be typed into the box and the exercise of the 15th tip would stop
    // here instead of passing through the controls.
    TxtTip->setTabChangesFocus(true);
    TxtTip->setToolTip(CajaDeTexto);
    TxtTip->setMinimumSize(460, 220);

    VELTA_CREA(CmdAnterior, style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Anterior"), this);
    // The "&" makes <ALT + S> press this button, which is what the 4th tip asks for; another
    // letter here would make that text untrue.
    VELTA_CREA(CmdSiguiente, style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Siguiente"), this);
    for (QPushButton *boton : {CmdAnterior, CmdSiguiente})
        boton->setToolTip(BotonDeComando);
    VELTA_CREA(CmdCerrar, this);

    VELTA_CREA(CmbPrueba, this);
    // Sample entries with no effect on the dialog: they give the 14th tip a list to open with <Alt
    // + Flecha abajo> and to move through.
    CmbPrueba->addItems({QStringLiteral("Primer elemento"), QStringLiteral("Segundo elemento"),
        QStringLiteral("Tercer elemento"), QStringLiteral("Cuarto elemento"), QStringLiteral("Quinto elemento")});
    CmbPrueba->setToolTip(QStringLiteral("Esta es una lista desplegable"));
    // The first practice box starts with a text to copy or cut and the second starts empty to
    // receive it, as the 18th tip describes. Nothing typed in them is read.
    VELTA_CREA(TxtPrueba, QStringLiteral("Copia o corta este texto y pégalo abajo"), this);
    VELTA_CREA(TxtPrueba1, this);
    for (QLineEdit *caja : {TxtPrueba, TxtPrueba1})
        caja->setToolTip(CajaDeTexto);

    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdAnterior);
    botones->addWidget(CmdSiguiente);
    botones->addStretch();
    botones->addWidget(CmdCerrar);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(Label1);
    // The tip takes the spare height when the window grows, as the texts differ much in length.
    principal->addWidget(TxtTip, 1);
    principal->addLayout(botones);
    // The practice controls stand below the tip, and TxtPrueba1 under TxtPrueba, because the tips
    // and the sample text point to them as "abajo".
    principal->addWidget(CmbPrueba);
    principal->addWidget(TxtPrueba);
    principal->addWidget(TxtPrueba1);

    connect(CmdSiguiente, &QPushButton::clicked, this, &FrmTips::CmdSiguiente_Click);
    connect(CmdAnterior, &QPushButton::clicked, this, &FrmTips::CmdAnterior_Click);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
}

void FrmTips::muestraTip()
{
    // m_actual counts from 1 and the list from 0: tip 1 is at index 0 and tip 20, the last, at
    // index 19. QStringList::at needs a valid index, and the two button handlers keep it so by
    // checking before they move.
    QString texto = m_tips.at(m_actual - 1);
    // The text is a copy, so m_tips keeps its "\r". Each one becomes one "\n", so a pair shows as
    // one blank line.
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    TxtTip->setPlainText(texto);
}

void FrmTips::CmdSiguiente_Click()
{
    // The check comes before the step, so m_actual never passes the last tip: from 19 a press goes
    // to 20, and the next press shows the message and leaves tip 20 on screen. The series does not
    // start again from the first.
    if (m_actual == m_tips.size()) {
        MensajeInformativo(m_sesion.prompts(), QStringLiteral("Has llegado al final de los Tips ;)"));
        return;
    }
    // The number moves first, because muestraTip takes the tip to show from m_actual.
    ++m_actual;
    muestraTip();
}

void FrmTips::CmdAnterior_Click()
{
    // The same guard at the other end: from tip 2 a press goes to 1, and another leaves tip 1 in
    // place. Without it m_actual would reach 0 and muestraTip would ask for index -1.
    if (m_actual == 1) {
        MensajeInformativo(m_sesion.prompts(), QStringLiteral("Has llegado al inicio de los Tips ;)"));
        return;
    }
    --m_actual;
    muestraTip();
}
