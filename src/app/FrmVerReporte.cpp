/*
 * Shows a report in a print preview dialog and lets the user move through its pages, zoom, print
 * it or save it as PDF. muestra builds the dialog on the stack, and the constructor already paints
 * the report into the viewer through pinta, so a painting failure can be rethrown before exec.
 * Page moves from the arrows and the spin box meet in irAPagina, while scrolling is reported by
 * the viewer itself; both end in muestraPagina, which brings the bar into step. Printing and
 * saving do not reuse the previewed pages: they paint the report again on a device of their own.
 */
#include "app/FrmVerReporte.h"

#include "app/ArchivoDeSalida.h"
#include "app/Botones.h"
#include "app/ImpresionReporte.h"
#include "app/Sesion.h"
#include "platform/ArchivoSeguro.h"
#include "platform/Controles.h"
#include "platform/Reporte.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Keeps references to the session and the report, so both must outlive the dialog. The window
// flags ask for a title bar without a close box, which leaves closing to the button and Esc.
FrmVerReporte::FrmVerReporte(Sesion &sesion, const Reportes::Reporte &reporte, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
    , m_reporte(reporte)
    , m_impresora(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("FrmVerReporte"));
    setWindowTitle(QStringLiteral("Vista previa del reporte"));
    // The preview shows what a PDF of the report holds, whatever printer the workstation has.
    m_impresora.setOutputFormat(QPrinter::PdfFormat);
    // Set before the preview is generated, because the viewer lays out its pages by this printer's
    // page layout.
    m_impresora.setPageLayout(reporte.paginaDelReporte());
    m_impresora.setDocName(reporte.diseno().titulo);

    VELTA_CREA(CRViewer1, &m_impresora, this);
    connect(CRViewer1, &QPrintPreviewWidget::paintRequested, this, &FrmVerReporte::pinta);
    connect(CRViewer1, &QPrintPreviewWidget::previewChanged, this, &FrmVerReporte::muestraPagina);
    // The bar has to exist before updatePreview below: previewChanged leads to muestraPagina,
    // which uses the spin box, the label and the arrows.
    creaBarra();
    creaBotones();

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->addWidget(BarraVista);
    principal->addWidget(CRViewer1, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(CmdCerrar);
    principal->addLayout(pie);
    // At 15 twips to a pixel, 11910 / 15 = 794 and 8490 / 15 = 566. Qt holds back a hidden
    // widget's resize event until it is shown, so resizeEvent finds the viewer already built.
    resize(794, 566); // 11910 x 8490 twips, before it is maximised

    CRViewer1->fitToWidth();
    // Emits paintRequested before it returns, so pinta has run and any failure is in m_falla by
    // the time the constructor ends.
    CRViewer1->updatePreview();
    muestraPagina();
    CmdCerrar->setFocus();
    // Until the user moves through the pages, the viewer shows the first page's top (see resizeEvent).
    if (auto *vista = CRViewer1->findChild<QGraphicsView *>())
        for (QScrollBar *barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
            connect(barra, &QScrollBar::actionTriggered, this, [this] { m_alPrincipio = false; });
}

void FrmVerReporte::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    alPrincipio();
}

void FrmVerReporte::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    alPrincipio();
}

void FrmVerReporte::alPrincipio()
{
    // The viewer fits the page to its width again at every size the window takes (maximised, it takes its final
    // one only once shown), keeping the middle of what it showed: the page would open scrolled past its header.
    if (!m_alPrincipio)
        return;
    // The viewer does not offer its scroll bars, so its inner graphics view is looked up by type.
    // setValue does not emit actionTriggered, so this move is not taken for the user's and
    // m_alPrincipio stays true.
    if (auto *vista = CRViewer1->findChild<QGraphicsView *>()) {
        // The range follows the scene's coordinates, so its start need not be 0.
        vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->minimum());
        vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->minimum());
    }
}

void FrmVerReporte::creaBarra()
{
    VELTA_CREA(BarraVista, this);
    BarraVista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds one action to the end of the bar, stores it in the given member and connects it; the
    // order of the calls is therefore the order on the bar. SP_CustomBase serves here as the mark
    // for an action without a standard icon.
    const auto accion = [this](QAction *&miembro, const char *nombre, const QString &texto,
                            QStyle::StandardPixmap icono, auto alPulsar) {
        miembro = icono == QStyle::SP_CustomBase ? BarraVista->addAction(texto)
                                                 : BarraVista->addAction(style()->standardIcon(icono), texto);
        miembro->setObjectName(QString::fromLatin1(nombre));
        connect(miembro, &QAction::triggered, this, alPulsar);
    };
    accion(AccPrimeraPagina, "AccPrimeraPagina", QStringLiteral("Primera página"), QStyle::SP_MediaSkipBackward,
        [this] { irAPagina(1); });
    accion(AccPaginaAnterior, "AccPaginaAnterior", QStringLiteral("Página anterior"), QStyle::SP_MediaSeekBackward,
        [this] { irAPagina(CRViewer1->currentPage() - 1); });
    VELTA_CREA(SpnPagina, this);
    SpnPagina->setToolTip(QStringLiteral("Página que se muestra"));
    BarraVista->addWidget(SpnPagina);
    VELTA_CREA(LblPaginas, this);
    BarraVista->addWidget(LblPaginas);
    // irAPagina in turn sets this spin box through muestraPagina, which blocks its signals, so the
    // round ends there.
    connect(SpnPagina, &QSpinBox::valueChanged, this, &FrmVerReporte::irAPagina);
    accion(AccPaginaSiguiente, "AccPaginaSiguiente", QStringLiteral("Página siguiente"), QStyle::SP_MediaSeekForward,
        [this] { irAPagina(CRViewer1->currentPage() + 1); });
    accion(AccUltimaPagina, "AccUltimaPagina", QStringLiteral("Última página"), QStyle::SP_MediaSkipForward,
        [this] { irAPagina(CRViewer1->pageCount()); });
    BarraVista->addSeparator();
    accion(AccAlejar, "AccAlejar", QStringLiteral("Alejar"), QStyle::SP_CustomBase, [this] { CRViewer1->zoomOut(); });
    accion(AccAcercar, "AccAcercar", QStringLiteral("Acercar"), QStyle::SP_CustomBase, [this] { CRViewer1->zoomIn(); });
    accion(AccAjustarAncho, "AccAjustarAncho", QStringLiteral("Ajustar al ancho"), QStyle::SP_CustomBase,
        [this] { CRViewer1->fitToWidth(); });
    accion(AccPaginaCompleta, "AccPaginaCompleta", QStringLiteral("Página completa"), QStyle::SP_CustomBase,
        [this] { CRViewer1->fitInView(); });
    BarraVista->addSeparator();
    accion(AccImprimir, "AccImprimir", QStringLiteral("Imprimir"), QStyle::SP_CustomBase, [this] { imprime(); });
    AccImprimir->setIcon(Botones::IconoImprimir());
    AccImprimir->setShortcut(QKeySequence::Print);
    AccImprimir->setToolTip(QStringLiteral("Imprimir (Ctrl+P)"));
    accion(AccGuardarPdf, "AccGuardarPdf", QStringLiteral("Guardar como PDF"), QStyle::SP_DialogSaveButton,
        [this] { guardaPdf(); });
    // The page arrows show only their pictures, so the whole bar fits a small window.
    for (QAction *flecha : {AccPrimeraPagina, AccPaginaAnterior, AccPaginaSiguiente, AccUltimaPagina})
        if (auto *boton = qobject_cast<QToolButton *>(BarraVista->widgetForAction(flecha)))
            boton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Enter belongs to the close button, wherever the focus is.
    for (auto *boton : BarraVista->findChildren<QToolButton *>())
        boton->setFocusPolicy(Qt::NoFocus);
}

void FrmVerReporte::creaBotones()
{
    VELTA_CREA(CmdCerrar, QStringLiteral("&Cerrar"), this);
    CmdCerrar->setToolTip(QStringLiteral("Cerrar ésta pantalla"));
    CmdCerrar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    CmdCerrar->setMinimumSize(57, 53); // 855 x 795 twips
    // With the tool buttons refusing focus, Enter reaches this button as the dialog's default.
    CmdCerrar->setDefault(true);
    // Esc is the dialog's own reject; both close the preview.
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmVerReporte::pinta(QPrinter *impresora)
{
    // Painting runs inside the viewer's own code: its errors are kept and reported by the caller.
    try {
        m_reporte.pinta(*impresora);
    } catch (...) {
        // Kept instead of thrown on, since an exception must not cross Qt's signal delivery;
        // muestra rethrows it once the constructor has returned.
        m_falla = std::current_exception();
    }
}

void FrmVerReporte::irAPagina(int pagina)
{
    // Cleared even when the page asked for is the first, so later resizes leave the view where the
    // user put it.
    m_alPrincipio = false;
    // The viewer tells of page changes made by scrolling only.
    CRViewer1->setCurrentPage(pagina);
    muestraPagina();
}

void FrmVerReporte::muestraPagina()
{
    // At least 1, so the clamp below has a valid range: with 0 pages both total and actual become
    // 1, the label reads "de 1" and the four arrows are disabled.
    const int total = std::max(1, CRViewer1->pageCount());
    const int actual = std::clamp(CRViewer1->currentPage(), 1, total);
    // Without the block, setRange or setValue could emit valueChanged and enter irAPagina, which
    // would clear m_alPrincipio although the user had not moved.
    const QSignalBlocker bloqueo(SpnPagina);
    // The range goes first because setValue limits itself to it: page 120 of 150 would be cut to
    // 99 under a new spin box's default range.
    SpnPagina->setRange(1, total);
    SpnPagina->setValue(actual);
    LblPaginas->setText(QStringLiteral(" de %1 ").arg(total));
    AccPrimeraPagina->setEnabled(actual > 1);
    AccPaginaAnterior->setEnabled(actual > 1);
    AccPaginaSiguiente->setEnabled(actual < total);
    AccUltimaPagina->setEnabled(actual < total);
}

void FrmVerReporte::imprime()
{
    Prompts &prompts = m_sesion.prompts();
    // A separate printer, since m_impresora is fixed to PDF output for the preview. The chosen
    // page ranges are passed on only when the user picked a range; otherwise an empty set goes to
    // the report.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageLayout(m_reporte.paginaDelReporte());
    impresora.setDocName(m_reporte.diseno().titulo);
    if (!prompts.elegirImpresora(impresora, CRViewer1->pageCount()))
        return;
    try {
        m_reporte.pinta(
            impresora, impresora.printRange() == QPrinter::PageRange ? impresora.pageRanges() : QPageRanges());
    } catch (...) {
        MensajeFallaReporte(prompts, NumeroYTextoDelError(std::current_exception()));
    }
}

void FrmVerReporte::guardaPdf()
{
    Prompts &prompts = m_sesion.prompts();
    // The suggested file name comes from the report's title, or from its nombre when the title is
    // empty.
    const QString ruta = prompts.guardarArchivo(QStringLiteral("Guardar como PDF"),
        m_sesion.CarpetaReportes.rutaSugerida(prompts,
            m_reporte.diseno().titulo.isEmpty() ? m_reporte.diseno().nombre : m_reporte.diseno().titulo,
            QStringLiteral("pdf")),
        QStringLiteral("Archivos PDF (*.pdf)"));
    if (ruta.isEmpty() || !ConfirmaReemplazo(prompts, ruta))
        return;
    try {
        // On a device the program checks: a PDF writer says nothing of bytes its file did not take.
        escribeReemplazando(ruta, [this](QIODevice &nuevo) {
            QPdfWriter pdf(&nuevo);
            pdf.setTitle(m_reporte.diseno().titulo);
            pdf.setCreator(QStringLiteral("VELTA"));
            m_reporte.pinta(pdf);
        });
    } catch (...) {
        MensajeFallaReporte(prompts, NumeroYTextoDelError(std::current_exception()));
        // Leaves before the notice below, which is thus given only when nothing was thrown while
        // writing. The preview stays open either way.
        return;
    }
    AvisaArchivoCreado(prompts, ruta);
}

void FrmVerReporte::muestra(Sesion &sesion, const Reportes::Reporte &reporte, QWidget *padre)
{
    FrmVerReporte forma(sesion, reporte, padre);
    // Checked before exec, so a report that could not be painted raises its error to the caller
    // and no preview appears.
    if (forma.falla())
        std::rethrow_exception(forma.falla());
    forma.setWindowState(forma.windowState() | Qt::WindowMaximized);
    forma.exec();
}
