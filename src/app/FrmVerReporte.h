#pragma once

#include <QDialog>
#include <QPrinter>
#include <exception>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;
class QToolBar;
class Sesion;
namespace Reportes {
class Reporte;
}

// The report preview: the report's pages in a viewer with page navigation and zoom, a print action (Ctrl+P,
// through the system's print dialog), a "save as PDF" action, and "&Cerrar" (Enter and Esc) to close it.
// Opens maximised and modal.
class FrmVerReporte : public QDialog {
    Q_OBJECT
public:
    FrmVerReporte(Sesion &sesion, const Reportes::Reporte &reporte, QWidget *padre = nullptr);

    // Shows the report modally and returns when the user closes the preview; throws what painting the report
    // threw, before anything is shown.
    static void muestra(Sesion &sesion, const Reportes::Reporte &reporte, QWidget *padre);
    // What painting the pages raised, if anything.
    std::exception_ptr falla() const { return m_falla; }

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void creaBarra();
    void creaBotones();
    void pinta(QPrinter *impresora);
    void irAPagina(int pagina);
    void muestraPagina();
    // Shows the top of the first page while the user has not moved.
    void alPrincipio();
    void imprime();
    void guardaPdf();

    Sesion &m_sesion;
    const Reportes::Reporte &m_reporte;
    QPrinter m_impresora;
    std::exception_ptr m_falla;
    // Neither scrolled nor moved to another page yet.
    bool m_alPrincipio = true;

    QToolBar *BarraVista;
    QAction *AccPrimeraPagina;
    QAction *AccPaginaAnterior;
    QAction *AccPaginaSiguiente;
    QAction *AccUltimaPagina;
    QSpinBox *SpnPagina;
    QLabel *LblPaginas;
    QAction *AccAlejar;
    QAction *AccAcercar;
    QAction *AccAjustarAncho;
    QAction *AccPaginaCompleta;
    QAction *AccImprimir;
    QAction *AccGuardarPdf;
    QPrintPreviewWidget *CRViewer1;
    QPushButton *CmdCerrar;
};
