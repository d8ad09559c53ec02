/*
 * Builds a report from folios picked by hand. CmdMostrarFolios_Click lists the folios captured by
 * one user or by the whole area within a period; clicks copy them into the second list, and
 * CmdImprimir_Click sends that list to the report. The criteria live in m_usuario, m_periodo,
 * m_desde and m_hasta, which the option handlers and CmdMostrarFolios_Click set, so the query and
 * the report take user and days from these members and not from the screen. carga has to follow
 * creaControles, because it presets the controls made there.
 */
#include "reports/FrmReportePorFolios.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ControlesDeReporte.h"
#include "db/ErrorBD.h"
#include "db/procedures/Reportes.h"
#include "platform/Controles.h"
#include "platform/reportes/Catalogo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmReportePorFolios::FrmReportePorFolios(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmReportePorFolios"));
    setWindowTitle(QStringLiteral("Reporte Por Folios"));
    creaControles();
    carga();
}

void FrmReportePorFolios::creaCriterios()
{
    using namespace ControlesDeReporte;
    VELTA_CREA(FraAlcanceUsuarios, QStringLiteral("Alcance de usuarios"), this);
    // Each option's position in its list is the index passed to its click handler, so the order
    // here must match the tests against 0 and 1 there.
    OptalcanceUsuarios << opcion(
        "OptalcanceUsuarios", 0, QStringLiteral("Del usuario que capturó el asunto"), FraAlcanceUsuarios)
                       << opcion("OptalcanceUsuarios", 1, QStringLiteral("De todos los usuarios"), FraAlcanceUsuarios);
    VELTA_CREA(CmbUsuario, m_sesion, FraAlcanceUsuarios);
    VELTA_CREA(Label2, QStringLiteral("Usuario:"), FraAlcanceUsuarios);
    Label2->setBuddy(CmbUsuario);
    auto *usuarios = new QGridLayout(FraAlcanceUsuarios);
    usuarios->addWidget(OptalcanceUsuarios[0], 0, 0, 1, 2);
    usuarios->addWidget(OptalcanceUsuarios[1], 1, 0, 1, 2);
    usuarios->addWidget(Label2, 2, 0);
    usuarios->addWidget(CmbUsuario, 2, 1);

    VELTA_CREA(FraAlcanceDias, QStringLiteral("Período"), this);
    OptAlcanceDias << opcion("OptAlcanceDias", 0, QStringLiteral("Del día de hoy"), FraAlcanceDias)
                   << opcion("OptAlcanceDias", 1, QStringLiteral("Un rango de fechas"), FraAlcanceDias);
    DTPFechaIni = fecha("DTPFechaIni", FraAlcanceDias);
    DTPFechaFin = fecha("DTPFechaFin", FraAlcanceDias);
    VELTA_CREA(LblFechaIni, QStringLiteral("Inicial:"), FraAlcanceDias);
    LblFechaIni->setBuddy(DTPFechaIni);
    VELTA_CREA(LblFechaFin, QStringLiteral("Final:"), FraAlcanceDias);
    LblFechaFin->setBuddy(DTPFechaFin);
    auto *dias = new QGridLayout(FraAlcanceDias);
    dias->addWidget(OptAlcanceDias[0], 0, 0, 1, 4);
    dias->addWidget(OptAlcanceDias[1], 1, 0, 1, 4);
    dias->addWidget(LblFechaIni, 2, 0);
    dias->addWidget(DTPFechaIni, 2, 1);
    dias->addWidget(LblFechaFin, 2, 2);
    dias->addWidget(DTPFechaFin, 2, 3);
    // Hidden with "Del día de hoy", they keep their room: choosing the range neither widens nor moves the window.
    for (QWidget *w : {static_cast<QWidget *>(LblFechaIni), static_cast<QWidget *>(DTPFechaIni),
             static_cast<QWidget *>(LblFechaFin), static_cast<QWidget *>(DTPFechaFin)}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
}

void FrmReportePorFolios::creaControles()
{
    VELTA_CREA(Label1, QStringLiteral("Folios a consultar:"), this);
    creaCriterios();
    VELTA_CREA(CmbFoliosASeleccionar, this);
    VELTA_CREA(Label3, QStringLiteral("Folios a Seleccionar:"), this);
    Label3->setBuddy(CmbFoliosASeleccionar);
    VELTA_CREA(LstFoliosSeleccionados, this);
    // The widget orders its items as text whatever the order of picking, and CmdImprimir_Click
    // reads the folios in that order.
    LstFoliosSeleccionados->setSortingEnabled(true);
    VELTA_CREA(Label4, QStringLiteral("Folios Seleccionados:"), this);
    Label4->setBuddy(LstFoliosSeleccionados);
    VELTA_CREA(CmdAgregarTodos, QStringLiteral("Agregar Todos"), this);
    VELTA_CREA(CmdQuitarTodos, QStringLiteral("Quitar Todos"), this);
    VELTA_CREA(Label5, QStringLiteral("Total:"), this);
    VELTA_CREA(LblTotaldeFolios, this);
    VELTA_CREA(Label6, QStringLiteral("Total:"), this);
    VELTA_CREA(LblTotalAProcesar, this);
    VELTA_CREA(CmdMostrarFolios, QStringLiteral("&Mostrar Folios"), this);
    VELTA_CREA(CmdLimpiarControles, QStringLiteral("&Limpiar"), this);
    CmdLimpiarControles->setToolTip(QStringLiteral("Limpiar Controles"));
    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);

    auto *listas = new QGridLayout;
    listas->addWidget(Label3, 0, 0, 1, 2);
    listas->addWidget(Label4, 0, 3, 1, 2);
    listas->addWidget(CmbFoliosASeleccionar, 1, 0, 3, 2);
    listas->addWidget(CmdAgregarTodos, 1, 2);
    listas->addWidget(CmdQuitarTodos, 2, 2);
    listas->addWidget(LstFoliosSeleccionados, 1, 3, 3, 2);
    listas->addWidget(Label5, 4, 0, Qt::AlignRight);
    listas->addWidget(LblTotaldeFolios, 4, 1);
    listas->addWidget(Label6, 4, 3, Qt::AlignRight);
    listas->addWidget(LblTotalAProcesar, 4, 4);
    auto *acciones = new QHBoxLayout;
    acciones->addWidget(CmdMostrarFolios);
    acciones->addWidget(CmdLimpiarControles);
    acciones->addStretch();
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(Label1);
    auto *marcos = new QHBoxLayout;
    marcos->addWidget(FraAlcanceUsuarios);
    marcos->addWidget(FraAlcanceDias);
    izquierda->addLayout(marcos);
    izquierda->addLayout(acciones);
    izquierda->addLayout(listas);
    ControlesDeReporte::dispone(this, izquierda, CmdImprimir, CmdCerrar, MensajeTemporal);

    // i is captured by value, since the lambdas run long after the loop has ended. setChecked does
    // not emit clicked, which is why code that presets an option calls the handler itself.
    for (int i = 0; i < 2; ++i) {
        connect(OptalcanceUsuarios[i], &QRadioButton::clicked, this, [this, i] { OptalcanceUsuarios_Click(i); });
        connect(OptAlcanceDias[i], &QRadioButton::clicked, this, [this, i] { OptAlcanceDias_Click(i); });
    }
    connect(CmbUsuario, &CmbClaveDescrip::Click, this, &FrmReportePorFolios::usuarioMostrado);
    connect(CmdMostrarFolios, &QPushButton::clicked, this, &FrmReportePorFolios::CmdMostrarFolios_Click);
    connect(CmbFoliosASeleccionar, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { CmbFoliosASeleccionar_Click(item->text()); });
    connect(LstFoliosSeleccionados, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Deleting a QListWidgetItem takes it out of its list, so no separate removal is needed;
        // the total is then lowered by one.
        delete item;
        cuentaSeleccionados(-1);
    });
    connect(CmdAgregarTodos, &QPushButton::clicked, this, [this] {
        if (CmbFoliosASeleccionar->count() == 0)
            return;
        // The selection is replaced, not extended: folios picked from an earlier listing are
        // dropped. With nothing listed the return above keeps them. Clearing first also avoids
        // duplicates, which addItem does not check for.
        LstFoliosSeleccionados->clear();
        for (int i = 0; i < CmbFoliosASeleccionar->count(); ++i)
            LstFoliosSeleccionados->addItem(CmbFoliosASeleccionar->item(i)->text());
        LblTotalAProcesar->setText(QString::number(LstFoliosSeleccionados->count()));
    });
    connect(CmdQuitarTodos, &QPushButton::clicked, this, [this] {
        LstFoliosSeleccionados->clear();
        LblTotalAProcesar->setText(QStringLiteral("0"));
    });
    connect(CmdLimpiarControles, &QPushButton::clicked, this, &FrmReportePorFolios::CmdLimpiarControles_Click);
    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmReportePorFolios::CmdImprimir_Click);
}

void FrmReportePorFolios::carga()
{
    try {
        // Inactive users too: their folios stay in the area.
        CmbUsuario->LLenaCmbDescripClave(
            QStringLiteral("Select CveUsuario, Nombre From Usuarios Where CveArea = ? Order By Nombre"),
            {m_sesion.CveArea});
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los usuarios del área.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    m_desde = m_hasta = QDate::currentDate();
    OptalcanceUsuarios[0]->setChecked(true);
    OptAlcanceDias[0]->setChecked(true);
    // Besides storing the period, this hides the date fields, which only the range needs.
    OptAlcanceDias_Click(0);
    CentraForma(m_sesion, this);
}

void FrmReportePorFolios::usuarioMostrado()
{
    // The row's index is also its place in Claves. An index outside that list, as when no row is
    // selected, gives an empty user instead of reading past the end.
    const int i = CmbUsuario->ListIndex();
    m_usuario = i >= 0 && i < CmbUsuario->Claves().size() ? CmbUsuario->Claves().at(i) : QString();
}

// With option 1 an empty m_usuario stands for the whole area. Only the combo's enabled state
// changes here, not its row, so going back to option 0 takes up the user it shows.
void FrmReportePorFolios::OptalcanceUsuarios_Click(int indice)
{
    CmbUsuario->setEnabled(indice == 0);
    if (indice == 0)
        usuarioMostrado();
    else
        m_usuario.clear();
}

// For a range only the fields are shown; the dates typed in them count from the next
// CmdMostrarFolios_Click on. Until then m_desde and m_hasta keep the earlier days.
void FrmReportePorFolios::OptAlcanceDias_Click(int indice)
{
    m_periodo = indice;
    if (indice == 0)
        m_desde = m_hasta = QDate::currentDate();
    for (QWidget *w : {static_cast<QWidget *>(LblFechaIni), static_cast<QWidget *>(DTPFechaIni),
             static_cast<QWidget *>(LblFechaFin), static_cast<QWidget *>(DTPFechaFin)})
        w->setVisible(indice == 1);
}

void FrmReportePorFolios::CmdMostrarFolios_Click()
{
    if (OptalcanceUsuarios[0]->isChecked() && CmbUsuario->Text().isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Es necesario seleccionar un usuario. :("));
        CmbUsuario->setFocus();
        return;
    }
    // A range from 28 December to 3 January is refused. The return comes before m_desde and
    // m_hasta are changed, so the days of the last listing stay in force.
    if (DTPFechaIni->date().year() != DTPFechaFin->date().year()) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("El Rango de Fechas debe Corresponder a folios con el mismo año, Verifique"));
        return;
    }
    // With option 0 the members already hold the day set in OptAlcanceDias_Click and are left
    // alone.
    if (m_periodo == 1) {
        m_desde = DTPFechaIni->date();
        m_hasta = DTPFechaFin->date();
    }
    QStringList folios;
    try {
        folios = FoliosCapturados(m_sesion.conexion(), m_sesion.CveArea, m_usuario, m_desde, m_hasta);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar los folios.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    if (folios.isEmpty())
        MensajeError(m_sesion.prompts(), QStringLiteral("No existen folios con los criterios seleccionados. ;("));
    else {
        CmbFoliosASeleccionar->clear();
        CmbFoliosASeleccionar->addItems(folios);
    }
    // Counted from the widget and not from folios: an empty answer leaves the earlier list
    // standing, and the total then still matches what is shown.
    LblTotaldeFolios->setText(QString::number(CmbFoliosASeleccionar->count()));
}

void FrmReportePorFolios::CmbFoliosASeleccionar_Click(const QString &folio)
{
    // The clicked folio stays in the first list, so the same one can be clicked twice; this test
    // keeps it from entering the selection again.
    if (!LstFoliosSeleccionados->findItems(folio, Qt::MatchExactly).isEmpty()) {
        m_sesion.prompts().mensaje(QStringLiteral("El folio ya fue seleccionado, verifique. ;)"),
            Mensajes::TituloSistema, Prompts::Icono::Ninguno);
        return;
    }
    LstFoliosSeleccionados->addItem(folio);
    cuentaSeleccionados(+1);
}

void FrmReportePorFolios::cuentaSeleccionados(int cambio)
{
    // toInt gives 0 for the empty label that CmdLimpiarControles_Click leaves, so the first pick
    // after a reset shows 1. The total is stepped from the label and not counted from the list, so
    // a change to the list has to be matched by a call here or by a new text.
    LblTotalAProcesar->setText(QString::number(LblTotalAProcesar->text().toInt() + cambio));
}

void FrmReportePorFolios::CmdLimpiarControles_Click()
{
    OptalcanceUsuarios[0]->setChecked(true);
    OptalcanceUsuarios_Click(0);
    OptAlcanceDias[0]->setChecked(true);
    OptAlcanceDias_Click(0);
    CmbFoliosASeleccionar->clear();
    LstFoliosSeleccionados->clear();
    // CmdImprimir_Click lends this button to ImprimeReporte, and a reset makes it usable whatever
    // state that left it in.
    CmdImprimir->Enabled(true);
    LblTotaldeFolios->clear();
    LblTotalAProcesar->clear();
    CmbUsuario->QuitaSeleccion();
    // Has to follow OptalcanceUsuarios_Click(0), which takes the user from the combo while its row
    // is still selected; without this line that user could stay in m_usuario after the selection
    // is gone.
    m_usuario.clear();
}

void FrmReportePorFolios::CmdImprimir_Click()
{
    QStringList folios;
    for (int i = 0; i < LstFoliosSeleccionados->count(); ++i)
        folios << LstFoliosSeleccionados->item(i)->text();
    if (folios.isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Es necesario seleccionar al menos un folio. :("));
        return;
    }
    // opciones hands the print button over; the folios and the criteria travel inside the report
    // definition, and the parameter list holds the area's name alone.
    OpcionesImpresion opciones;
    opciones.botonImprimir = CmdImprimir;
    // The user and the days as they stand now, which may differ from those the folios were listed with.
    ImprimeReporte(m_sesion, MensajeTemporal,
        Reportes::TKMRRepPorFoliosDe(m_sesion.CveArea, m_usuario, m_desde, m_hasta, folios), {m_sesion.NombreArea},
        opciones);
}
