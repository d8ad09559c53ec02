/*
 * Lays out and paints reports on Letter pages, either as a table with optional groups or as a
 * record sheet per row. The Reporte constructor checks the parameter values and drops the columns
 * and sections they switch off, carga brings the rows, and pinta paints them on any paged device.
 * For each call of pinta a Maquetacion measures the texts for that device, turns the rows into
 * blocks, spreads the blocks over pages and then paints the pages asked for. carga has to run
 * before pinta, which otherwise paints a report without rows. Measuring and painting share the
 * same height functions and must stay in step.
 */
#include "platform/Reporte.h"

#include "db/Conexion.h"
#include "db/Fechas.h"
#include "platform/ErrorReporte.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Reportes {

namespace {

QFont fuente(double puntos, bool negrita = false, bool cursiva = false)
{
    QFont f(Familia);
    // No shaping: ligatures ("fi" as one glyph) would make the PDF's text differ from the data when copied
    // or searched.
    f.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

// Sizes are in points, so the pixels they take depend on the device; that is why the metrics are
// always built together with it. encabezado also serves for the captions of a record.
struct Fuentes {
    QFont entidad = fuente(11, true);
    QFont titulo = fuente(14, true);
    QFont criterio = fuente(9);
    QFont encabezado = fuente(9, true);
    QFont celda = fuente(9);
    QFont grupo = fuente(9.5, true);
    QFont cuenta = fuente(9, false, true);
    QFont total = fuente(9, true);
    QFont pie = fuente(8);
};

// Breaks a text into the lines it takes in the given width: its own line breaks first, then word wrap
// (a word wider than the column is broken anywhere).
QStringList lineas(const QString &texto, const QFont &f, double ancho, QPaintDevice *dispositivo)
{
    // The pair "\r\n" is tried first so that it makes one break. An empty text still yields one
    // empty line, so each cell counts at least one.
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    const QFontMetricsF metricas(f, dispositivo);
    QStringList resultado;
    for (const QString &parrafo : texto.split(saltos)) {
        // Most of the work of a text layout is avoided for a line that already fits, which is kept
        // exactly as it is, without trimming.
        if (metricas.horizontalAdvance(parrafo) <= ancho) {
            resultado << parrafo;
            continue;
        }
        QTextLayout disposicion(parrafo, f, dispositivo);
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        disposicion.setTextOption(opcion);
        disposicion.beginLayout();
        // The width has to be set before the start and length are read, as it decides where the
        // line breaks. createLine gives an invalid line once the text is used up.
        for (QTextLine linea = disposicion.createLine(); linea.isValid(); linea = disposicion.createLine()) {
            linea.setLineWidth(ancho);
            // Trimming removes the space at which the line was broken, which would otherwise shift
            // centred and right-aligned text.
            resultado << parrafo.mid(linea.textStart(), linea.textLength()).trimmed();
        }
        disposicion.endLayout();
    }
    return resultado;
}

// Fila stands for a table row as well as for a line of fields in a record, and is the only kind
// that can be split between pages. The others have a fixed height, and SaltoDePagina paints
// nothing.
enum class TipoBloque { Fila, Grupo, CuentaGrupo, Total, Firmas, SaltoDePagina };

// In a record, celdas alternates caption and value, so even positions are captions; pintaTrozo
// relies on that order.
struct Bloque {
    TipoBloque tipo;
    std::vector<QStringList> celdas; // a row: the lines of each column
    QString texto; // the others: their one line
    QStringList firmas = {}; // signature lines: the caption under each
    bool completo = false; // a record's field whose value takes the rest of the line
    // The tallest cell decides the height. The count starts at 1, so a block without cells, such
    // as a group header, also takes one line.
    int numeroLineas() const
    {
        int n = 1;
        for (const auto &c : celdas)
            n = std::max(n, int(c.size()));
        return n;
    }
};

// A piece of a block on a page: a row too tall for what is left of a page goes on over the next ones,
// lines [desde, hasta) on each, never cutting a line.
struct Trozo {
    int bloque; // -1: the header of the group that goes on from the page before
    int desde = 0;
    // The defaults cover a block of one line: {i} stands for lines [0, 1) of block i.
    int hasta = 1;
};

struct Pagina {
    std::vector<Trozo> trozos;
    // The text for the piece with bloque -1; it stays empty on a page that does not open in the
    // middle of a group.
    QString grupoQueSigue;
};

// Everything measured for one device: the same layout paints alike on a printer, a preview and a PDF file.
class Maquetacion {
public:
    // The device must already have its final page layout, since width and height are read once, in
    // pixels of the printable area. m_mm is pixels per millimetre: 300 dpi gives 300 / 25.4, about
    // 11.8. Both the report and the device are kept by reference and have to outlive this object.
    Maquetacion(const Reporte &reporte, const QStringList &criterios, QPagedPaintDevice &d)
        : m_reporte(reporte)
        , m_d(d)
        , m_mm(d.logicalDpiY() / 25.4)
        , m_ancho(d.width())
        , m_alto(d.height())
        , m_metricasCelda(m_f.celda, &d)
    {
        const Diseno &diseno = reporte.diseno();
        m_relleno = 1.2 * m_mm;
        m_margenFila = 0.7 * m_mm;
        m_linea = m_metricasCelda.lineSpacing();
        m_lineaGrupo = QFontMetricsF(m_f.grupo, &d).lineSpacing();

        // A record layout has two columns of its own: the captions and the values.
        QList<double> anchos;
        if (esFicha())
            anchos = {0.2, 0.3, 0.2, 0.3};
        else
            for (const auto &c : diseno.columnas)
                anchos << c.ancho;
        // Column widths are only proportions. With widths 2, 3 and 5 on a page 1000 pixels wide,
        // the columns take 200, 300 and 500 and start at 0, 200 and 500. So when a parameter
        // removes a column, the remaining ones spread over the whole width.
        double suma = 0;
        for (double a : anchos)
            suma += a;
        double x = 0;
        for (double a : anchos) {
            const double w = suma > 0 ? m_ancho * a / suma : 0;
            m_x << x;
            m_w << w;
            x += w;
        }

        // Title block: entity, title, criteria, each centred and wrapped to the page's width.
        m_entidad = lineas(reporte.entidad(), m_f.entidad, m_ancho, &d);
        m_titulo = lineas(diseno.titulo, m_f.titulo, m_ancho, &d);
        for (const QString &c : criterios)
            m_criterios << lineas(c, m_f.criterio, m_ancho, &d);
        // The 3 mm are the gap under the title block, which pinta adds again when it paints.
        m_altoTitulo = altoLineas(m_entidad, m_f.entidad) + altoLineas(m_titulo, m_f.titulo)
            + altoLineas(m_criterios, m_f.criterio) + 3 * m_mm;

        // The caption that wraps into the most lines sets the header's height for all columns. A
        // record has no such header, so its loop does not run and its height is 0.
        int lineasEncabezado = 1;
        for (int i = 0; !esFicha() && i < diseno.columnas.size(); ++i) {
            m_encabezados.push_back(lineas(diseno.columnas[i].titulo, m_f.encabezado, anchoUtil(i), &d));
            lineasEncabezado = std::max(lineasEncabezado, int(m_encabezados.back().size()));
        }
        m_altoEncabezado
            = esFicha() ? 0 : lineasEncabezado * QFontMetricsF(m_f.encabezado, &d).lineSpacing() + 2 * m_margenFila;
        // One line of text plus 2.5 mm: pinta puts the rule 1 mm down and the text 1.8 mm down,
        // which leaves 0.7 mm below it.
        m_altoPie = QFontMetricsF(m_f.pie, &d).lineSpacing() + 2.5 * m_mm;
        // The height left for blocks, the same on every page because title, column header and foot
        // are repeated on each.
        m_cuerpo = m_alto - m_altoTitulo - m_altoEncabezado - m_altoPie;

        // The order matters: creaBloques wraps texts to the column widths computed above, and
        // pagina needs both the blocks and m_cuerpo.
        creaBloques();
        pagina();
    }

    // At least 1, even without rows, because pagina starts with one page and never removes the
    // last one left.
    int paginas() const { return int(m_paginas.size()); }

    // Paints one page, with numero counted from 0. It only reads the layout, so pages can be
    // painted in any selection. fecha comes from the caller, so that all pages of a report show
    // the same moment.
    void pinta(QPainter &p, int numero, const QDateTime &fecha) const
    {
        double y = 0;
        y = pintaCentradas(p, m_entidad, m_f.entidad, y);
        y = pintaCentradas(p, m_titulo, m_f.titulo, y);
        y = pintaCentradas(p, m_criterios, m_f.criterio, y);
        y += 3 * m_mm;

        if (!esFicha())
            pintaEncabezado(p, y);
        // Added for a record too, where the height is 0.
        y += m_altoEncabezado;

        const Pagina &pagina = m_paginas[size_t(numero)];
        // Each piece returns the y below it, where the next begins; no check against the foot is
        // made here, as pagina has already seen to it.
        for (const Trozo &t : pagina.trozos)
            y = pintaTrozo(p, t, pagina, y);

        // Foot: date of printing and "Página n de m".
        const QFontMetricsF pie(m_f.pie, &m_d);
        const double yPie = m_alto - m_altoPie;
        p.setPen(QPen(Qt::black, 0.2 * m_mm));
        p.drawLine(QPointF(0, yPie + m_mm), QPointF(m_ancho, yPie + m_mm));
        p.setFont(m_f.pie);
        const QRectF renglon(0, yPie + 1.8 * m_mm, m_ancho, pie.lineSpacing());
        p.drawText(renglon, Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Fecha de impresión: ") + fecha.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        p.drawText(renglon, Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Página %1 de %2").arg(numero + 1).arg(paginas()));
    }

private:
    // Having sections is what makes a design a record. The test runs on the design already trimmed
    // by the constructor of Reporte.
    bool esFicha() const { return !m_reporte.diseno().ficha.isEmpty(); }

    Qt::Alignment alineacion(int columna) const
    {
        // A record's cells do not correspond to entries of columnas, so that list must not be
        // indexed for them.
        return esFicha() ? Qt::Alignment(Qt::AlignLeft) : m_reporte.diseno().columnas[columna].alineacion;
    }

    // The column header, repeated on every page.
    void pintaEncabezado(QPainter &p, double y) const
    {
        const Diseno &diseno = m_reporte.diseno();
        p.fillRect(QRectF(0, y, m_ancho, m_altoEncabezado), QColor(225, 225, 225));
        p.setPen(QPen(Qt::black, 0.25 * m_mm));
        p.drawLine(QPointF(0, y), QPointF(m_ancho, y));
        p.drawLine(QPointF(0, y + m_altoEncabezado), QPointF(m_ancho, y + m_altoEncabezado));
        p.setFont(m_f.encabezado);
        const QFontMetricsF metricasEnc(m_f.encabezado, &m_d);
        const double lineaEnc = metricasEnc.lineSpacing();
        // The captions were wrapped with anchoUtil(i) in the constructor and are placed in boxes
        // of that same width, starting at the top, so a short caption leaves its blank space
        // below.
        for (int i = 0; i < diseno.columnas.size(); ++i)
            for (int k = 0; k < m_encabezados[size_t(i)].size(); ++k)
                pintaLinea(p, metricasEnc,
                    QRectF(m_x[i] + m_relleno, y + m_margenFila + k * lineaEnc, anchoUtil(i), lineaEnc),
                    diseno.columnas[i].alineacion, m_encabezados[size_t(i)][k]);
    }

    // One line of text in a box one line high, placed as drawText with a rectangle places it, without the
    // second layout that call makes: the rows' texts are broken into lines already, and a long report paints
    // tens of thousands of them.
    void pintaLinea(
        QPainter &p, const QFontMetricsF &m, const QRectF &caja, Qt::Alignment a, const QString &texto) const
    {
        if (texto.isEmpty())
            return;
        // m has to belong to the font set in the painter. In a box ending at 300, a right-aligned
        // text 80 wide starts at 220.
        double x = caja.left();
        if (a & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double ancho = m.horizontalAdvance(texto);
            x = a & Qt::AlignRight ? caja.right() - ancho : caja.left() + (caja.width() - ancho) / 2;
        }
        // drawText with a point takes the baseline, not the top. For a box 20 high and a font of
        // height 16 and ascent 12, the baseline lies (20 - 16) / 2 + 12 = 14 below the top.
        p.drawText(QPointF(x, caja.top() + (caja.height() - m.height()) / 2 + m.ascent()), texto);
    }

    // The padding is taken off on both sides. The floor of 1 keeps the width positive for wrapping
    // when a column is narrower than its padding.
    double anchoUtil(int columna) const { return std::max(1.0, m_w[columna] - 2 * m_relleno); }
    // The width of a record's value that takes the line from the second column on.
    double anchoResto() const { return std::max(1.0, m_ancho - m_x[1] - 2 * m_relleno); }

    static QString textoDeCampo(const QSqlRecord &fila, const Campo &campo)
    {
        // A blank value gives the field's sinValor, and so does a date that reads 01/01/9999.
        // Comparing only the beginning covers the date with a time behind it as well.
        const QString valor = textoDeValor(fila.value(campo.campo), campo.tipo);
        const bool esFecha = campo.tipo == Tipo::Fecha || campo.tipo == Tipo::FechaHora;
        if (valor.trimmed().isEmpty() || (esFecha && valor.startsWith(QLatin1String("01/01/9999"))))
            return campo.sinValor;
        return valor;
    }

    // Uses the line spacing that pintaCentradas advances by, so the height reserved for the title
    // block equals the height painted.
    double altoLineas(const QStringList &l, const QFont &f) const
    {
        return l.size() * QFontMetricsF(f, &m_d).lineSpacing();
    }

    double pintaCentradas(QPainter &p, const QStringList &l, const QFont &f, double y) const
    {
        const double alto = QFontMetricsF(f, &m_d).lineSpacing();
        p.setFont(f);
        p.setPen(Qt::black);
        for (const QString &texto : l) {
            p.drawText(QRectF(0, y, m_ancho, alto), Qt::AlignHCenter | Qt::AlignVCenter, texto);
            y += alto;
        }
        return y;
    }

    // A record layout: each row's sections, a heading over the fields of each, and a page of its own.
    void creaFichas()
    {
        const Filas &filas = m_reporte.filas();
        for (size_t n = 0; n < filas.size(); ++n) {
            // A break goes between records, not after the last, so no page is opened behind it.
            if (n > 0)
                m_bloques.push_back({TipoBloque::SaltoDePagina, {}, {}, {}});
            for (const Seccion &seccion : m_reporte.diseno().ficha) {
                if (!seccion.titulo.isEmpty())
                    m_bloques.push_back({TipoBloque::Grupo, {}, seccion.titulo, {}});
                const QList<Campo> &campos = seccion.campos;
                for (int i = 0; i < campos.size(); ++i) {
                    Bloque b{TipoBloque::Fila, {}, {}, {}};
                    // Two half-width fields share a line only when they follow each other in the
                    // same section. With three in a row, the first two go together and the third
                    // gets a line of its own, its value running to the right edge.
                    const bool par = campos[i].mitad && i + 1 < campos.size() && campos[i + 1].mitad;
                    b.completo = !par;
                    for (int k = 0; k < (par ? 2 : 1); ++k) {
                        const Campo &campo = campos[i + k];
                        // Captions go to columns 0 and 2 and values to 1 and 3. Wrapping uses the
                        // width that pintaTrozo later paints with: the column's for a pair, the
                        // rest of the line for a field alone.
                        b.celdas.push_back(lineas(campo.etiqueta, m_f.encabezado, anchoUtil(2 * k), &m_d));
                        b.celdas.push_back(lineas(
                            textoDeCampo(filas[n], campo), m_f.celda, par ? anchoUtil(2 * k + 1) : anchoResto(), &m_d));
                    }
                    // Skips the second field of a pair, which has just been placed.
                    i += par ? 1 : 0;
                    m_bloques.push_back(std::move(b));
                }
                if (!seccion.firmas.isEmpty())
                    m_bloques.push_back({TipoBloque::Firmas, {}, {}, seccion.firmas});
            }
        }
    }

    void creaBloques()
    {
        if (esFicha()) {
            creaFichas();
            return;
        }
        const Diseno &diseno = m_reporte.diseno();
        const Filas &filas = m_reporte.filas();
        // Left unset until the first row, so that a first group whose value is empty text still
        // gets its header.
        std::optional<QString> grupoActual;
        int enGrupo = 0;
        // Does nothing before the first group, and nothing in a design without groups or without a
        // count, so it can be called at each change and at the end.
        const auto cierraGrupo = [&] {
            if (grupoActual && diseno.grupo && diseno.grupo->cuenta)
                m_bloques.push_back({TipoBloque::CuentaGrupo, {}, QStringLiteral("Registros: %1").arg(enGrupo)});
        };
        for (const QSqlRecord &fila : filas) {
            if (diseno.grupo) {
                const QString valor = textoDeValor(fila.value(diseno.grupo->campo), Tipo::Texto);
                // A group is a run of consecutive equal values, so the rows have to come sorted by
                // that field. The values A, A, B, A would give three groups, counting 2, 1 and 1.
                if (!grupoActual || *grupoActual != valor) {
                    // The count goes out before enGrupo returns to 0, as it belongs to the group
                    // that ends.
                    cierraGrupo();
                    grupoActual = valor;
                    enGrupo = 0;
                    m_bloques.push_back({TipoBloque::Grupo, {}, diseno.grupo->etiqueta + valor});
                }
                ++enGrupo;
            }
            Bloque b{TipoBloque::Fila, {}, {}};
            for (int i = 0; i < diseno.columnas.size(); ++i) {
                const Columna &c = diseno.columnas[i];
                b.celdas.push_back(lineas(textoDeValor(fila.value(c.campo), c.tipo), m_f.celda, anchoUtil(i), &m_d));
            }
            m_bloques.push_back(std::move(b));
        }
        // The last group has no following row to close it.
        cierraGrupo();
        if (diseno.cuentaTotal)
            m_bloques.push_back(
                {TipoBloque::Total, {}, QStringLiteral("Total de registros: %1").arg(qulonglong(filas.size()))});
    }

    // Room for the text line with its margins and 1 mm above it; pintaTrozo draws the rule at
    // exactly this height.
    double altoGrupo() const { return m_lineaGrupo + 2 * m_margenFila + m_mm; }
    double altoFirmas() const { return 20 * m_mm; }
    // The margins count once per piece, not per line, so a row split over two pages takes them
    // twice. Counts and totals use it with one line.
    double altoFila(int lineas) const { return lineas * m_linea + 2 * m_margenFila; }

    // Lays the blocks out on pages: a group header stays with the first lines of its group, a row goes whole
    // to the next page when it fits there, and only a row taller than a page is split, between lines, with
    // at least three lines on each page.
    void pagina()
    {
        m_paginas.emplace_back();
        double y = 0;
        QString grupo;
        // sigueGrupo asks for the group's header again at the top of the new page. Its height is
        // added to y at once, so everything placed later allows for it.
        const auto nueva = [&](bool sigueGrupo) {
            m_paginas.emplace_back();
            y = 0;
            if (sigueGrupo && !grupo.isEmpty()) {
                m_paginas.back().grupoQueSigue = grupo + QStringLiteral(" (continúa)");
                m_paginas.back().trozos.push_back({-1});
                y += altoGrupo();
            }
        };
        // True while the page holds nothing but the header of the group that goes on.
        const auto vacia = [&] {
            // Used as a guard before opening a page: a block that does not fit even on a fresh
            // page is placed there anyway, since moving it again would never end.
            const auto &t = m_paginas.back().trozos;
            return t.empty() || (t.size() == 1 && t.front().bloque < 0);
        };
        for (int i = 0; i < int(m_bloques.size()); ++i) {
            const Bloque &b = m_bloques[size_t(i)];
            if (b.tipo == TipoBloque::SaltoDePagina) {
                // The next record must not open under a heading of the one before. If the page is
                // still empty, no further page is added.
                grupo.clear();
                if (!vacia())
                    nueva(false);
                continue;
            }
            if (b.tipo == TipoBloque::Firmas) {
                grupo.clear();
                // Signatures are never split: they move whole to the next page, unless this one is
                // empty.
                if (!vacia() && y + altoFirmas() > m_cuerpo)
                    nueva(false);
                m_paginas.back().trozos.push_back({i});
                y += altoFirmas();
                continue;
            }
            if (b.tipo == TipoBloque::Grupo) {
                grupo.clear();
                // Reserves room for up to three lines of the block that follows: 3 for a row of
                // five lines, 1 for a row of one. A header at the very end reserves none.
                const int siguientes
                    = i + 1 < int(m_bloques.size()) ? std::min(3, m_bloques[size_t(i) + 1].numeroLineas()) : 0;
                if (!vacia() && y + altoGrupo() + altoFila(siguientes) > m_cuerpo)
                    nueva(false);
                m_paginas.back().trozos.push_back({i});
                y += altoGrupo();
                // Set only after the header is placed, so a page opened for the header itself does
                // not also repeat it as continued.
                grupo = b.texto;
                continue;
            }
            // The total belongs to the whole report, so it must not appear under a repeated group
            // header.
            if (b.tipo == TipoBloque::Total)
                grupo.clear();
            const int n = b.tipo == TipoBloque::Fila ? b.numeroLineas() : 1;
            int desde = 0;
            // Each turn either places the rest of the block, opens a page, or places some lines
            // and moves desde on.
            while (desde < n) {
                const int resto = n - desde;
                if (y + altoFila(resto) <= m_cuerpo) {
                    m_paginas.back().trozos.push_back({i, desde, n});
                    y += altoFila(resto);
                    break;
                }
                // What a fresh page offers once the repeated group header is on it; this decides
                // whether the rest would fit whole there.
                const double libre = m_cuerpo - (grupo.isEmpty() ? 0 : altoGrupo());
                // With lines of 10, margins of 1, a body of 100 and y at 60, (100 - 60 - 2) / 10
                // gives 3 lines. A row of six lines, 62 high, fits on a new page and moves there
                // whole. One of fifteen, 152 high, does not: it puts 3 lines here, 9 on the next
                // page and the last 3 on a third.
                int caben = int(std::floor((m_cuerpo - y - 2 * m_margenFila) / m_linea));
                if (!vacia() && (altoFila(resto) <= libre || caben < std::min(3, resto))) {
                    nueva(true);
                    continue;
                }
                // At least one line is placed even where none fits, so that desde grows and the
                // loop ends.
                caben = std::clamp(caben, 1, resto);
                m_paginas.back().trozos.push_back({i, desde, desde + caben});
                y += altoFila(caben);
                desde += caben;
                if (desde < n)
                    nueva(true);
            }
        }
        // A report that ends exactly at a page's foot leaves no empty page behind.
        if (m_paginas.size() > 1 && m_paginas.back().trozos.empty())
            m_paginas.pop_back();
    }

    // Paints a piece and returns the y below it. For each kind, that step has to equal the height
    // pagina counted, or the blocks would run into the foot.
    double pintaTrozo(QPainter &p, const Trozo &t, const Pagina &pagina, double y) const
    {
        if (t.bloque < 0 || m_bloques[size_t(t.bloque)].tipo == TipoBloque::Grupo) {
            const QString texto = t.bloque < 0 ? pagina.grupoQueSigue : m_bloques[size_t(t.bloque)].texto;
            p.setFont(m_f.grupo);
            p.setPen(Qt::black);
            const QRectF r(m_relleno, y + m_mm + m_margenFila, m_ancho - 2 * m_relleno, m_lineaGrupo);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texto);
            p.setPen(QPen(Qt::black, 0.2 * m_mm));
            p.drawLine(QPointF(0, y + altoGrupo()), QPointF(m_ancho, y + altoGrupo()));
            return y + altoGrupo();
        }
        const Bloque &b = m_bloques[size_t(t.bloque)];
        if (b.tipo == TipoBloque::Fila) {
            p.setPen(Qt::black);
            for (int i = 0; i < int(b.celdas.size()); ++i) {
                // A record's captions are bold; its values and a table's cells are not.
                const bool etiqueta = esFicha() && i % 2 == 0;
                p.setFont(etiqueta ? m_f.encabezado : m_f.celda);
                const QFontMetricsF metricas(etiqueta ? m_f.encabezado : m_f.celda, &m_d);
                const QStringList &celda = b.celdas[size_t(i)];
                // A field alone on its line was wrapped to the rest of the line, so it is painted
                // in a box of that width.
                const double ancho = b.completo && i == 1 ? anchoResto() : anchoUtil(i);
                // The piece's first line goes to the top of the row on this page, hence k -
                // t.desde. A cell with fewer lines than the row leaves the remainder blank.
                for (int k = t.desde; k < t.hasta && k < celda.size(); ++k)
                    pintaLinea(p, etiqueta ? metricas : m_metricasCelda,
                        QRectF(m_x[i] + m_relleno, y + m_margenFila + (k - t.desde) * m_linea, ancho, m_linea),
                        alineacion(i), celda[k]);
            }
            const double alto = altoFila(t.hasta - t.desde);
            // Only table rows are ruled. A split row gets a rule under each of its pieces.
            if (!esFicha()) {
                p.setPen(QPen(QColor(170, 170, 170), 0.1 * m_mm));
                p.drawLine(QPointF(0, y + alto), QPointF(m_ancho, y + alto));
            }
            return y + alto;
        }
        if (b.tipo == TipoBloque::Firmas) {
            // One line per signature, side by side, each with its caption centred under it.
            p.setFont(m_f.celda);
            // Never divides by zero: creaFichas adds this block only when there are signatures.
            const double ancho = m_ancho / b.firmas.size();
            // Measured up from the bottom of the 20 mm block, leaving one text line and 2 mm under
            // the rule for the caption and the rest above it for signing.
            const double yLinea = y + altoFirmas() - m_linea - 2 * m_mm;
            for (int i = 0; i < b.firmas.size(); ++i) {
                const double x = i * ancho;
                p.setPen(QPen(Qt::black, 0.25 * m_mm));
                // The rule covers the middle 76 % of its share. Two signatures on a width of 1000
                // get 500 each, and the first rule runs from 60 to 440.
                p.drawLine(QPointF(x + 0.12 * ancho, yLinea), QPointF(x + 0.88 * ancho, yLinea));
                p.setPen(Qt::black);
                pintaLinea(p, m_metricasCelda, QRectF(x, yLinea + m_mm, ancho, m_linea), Qt::AlignHCenter, b.firmas[i]);
            }
            return y + altoFirmas();
        }
        // What remains is a group's count or the report's total: one line each, with a rule above
        // the total only.
        const bool total = b.tipo == TipoBloque::Total;
        p.setFont(total ? m_f.total : m_f.cuenta);
        p.setPen(Qt::black);
        if (total) {
            p.setPen(QPen(Qt::black, 0.25 * m_mm));
            p.drawLine(QPointF(0, y), QPointF(m_ancho, y));
        }
        p.drawText(QRectF(m_relleno, y + m_margenFila, m_ancho - 2 * m_relleno, m_linea),
            Qt::AlignLeft | Qt::AlignVCenter, b.texto);
        return y + altoFila(1);
    }

    const Reporte &m_reporte;
    QPagedPaintDevice &m_d;
    Fuentes m_f;
    double m_mm;
    double m_ancho;
    double m_alto;
    // Declared after m_f and m_d because its initialiser uses them, and members are initialised in
    // the order of declaration.
    QFontMetricsF m_metricasCelda;
    double m_relleno = 0;
    double m_margenFila = 0;
    double m_linea = 0;
    double m_lineaGrupo = 0;
    // The left edge of each column, and in m_w its full width, padding included; texts go inside
    // it by m_relleno.
    QList<double> m_x;
    QList<double> m_w;
    QStringList m_entidad;
    QStringList m_titulo;
    QStringList m_criterios;
    std::vector<QStringList> m_encabezados;
    double m_altoTitulo = 0;
    double m_altoEncabezado = 0;
    double m_altoPie = 0;
    double m_cuerpo = 0;
    // The pieces in m_paginas refer to these blocks by index, so the list must not change once
    // pagina has run.
    std::vector<Bloque> m_bloques;
    std::vector<Pagina> m_paginas;
};

} // namespace

// Gives a value as it is printed. A null becomes empty text, and a value that cannot be read as
// its declared type is returned as its plain text, so bad data stays visible in the report.
QString textoDeValor(const QVariant &valor, Tipo tipo)
{
    if (valor.isNull())
        return {};
    static const QLocale local(QLocale::Spanish, QLocale::Mexico);
    switch (tipo) {
    case Tipo::Fecha:
    case Tipo::FechaHora: {
        // The stored wall-clock day and time, read without the local time zone (which costs a look at the
        // zone's rules per value and would move an hour that the zone skips).
        QDate dia;
        // A value without a time of its own keeps midnight, printed as 00:00 when the type asks
        // for the time.
        QTime hora(0, 0);
        if (valor.typeId() == QMetaType::QDateTime) {
            const QDateTime f = valor.toDateTime();
            dia = f.date();
            hora = f.time();
        } else if (valor.typeId() == QMetaType::QDate) {
            // Text is first split into its parts directly; only what that does not recognise goes
            // through the general conversion.
            dia = valor.toDate();
        } else if (!Fechas::partesDeTexto(valor.toString(), dia, hora)) {
            const QDateTime f = Fechas::desdeBD(valor);
            dia = f.date();
            hora = f.time();
        }
        if (!dia.isValid())
            return valor.toString();
        return tipo == Tipo::Fecha ? QString::asprintf("%02d/%02d/%04d", dia.day(), dia.month(), dia.year())
                                   : QString::asprintf("%02d/%02d/%04d %02d:%02d", dia.day(), dia.month(), dia.year(),
                                       hora.hour(), hora.minute());
    }
    case Tipo::Numero: {
        bool entero = false;
        const qlonglong n = valor.toLongLong(&entero);
        // A double is kept out because its conversion to an integer would succeed by rounding. So
        // the integer 1234567 prints as "1,234,567", while the double 5 prints as "5.00". Text
        // holding 12.5 fails as an integer and prints as "12.50".
        if (entero && valor.typeId() != QMetaType::Double)
            return local.toString(n);
        bool real = false;
        const double d = valor.toDouble(&real);
        return real ? local.toString(d, 'f', 2) : valor.toString();
    }
    case Tipo::Texto:
        break;
    }
    return valor.toString();
}

Reporte::Reporte(Diseno diseno, QString entidad, QVariantList parametros)
    : m_diseno(std::move(diseno))
    , m_entidad(std::move(entidad))
    , m_parametros(std::move(parametros))
    , m_fechaImpresion(QDateTime::currentDateTime())
{
    // Checked first because the conditions below and the query's positions refer to parameters by
    // number.
    if (m_parametros.size() != m_diseno.parametros.size())
        throw ErrorReporte(NumeroErrorReporte::Parametros,
            QStringLiteral("El reporte %1 tiene %2 parámetros y recibió %3 valores.")
                .arg(m_diseno.nombre)
                .arg(m_diseno.parametros.size())
                .arg(m_parametros.size()));
    // A column shown only when its parameter is true is left out of this report when it is false.
    m_diseno.columnas.removeIf([this](const Columna &c) {
        // Positions count from 1, and 0 means no condition. A position beyond the list leaves the
        // column in.
        return c.siParametro > 0 && c.siParametro <= m_parametros.size() && !m_parametros[c.siParametro - 1].toBool();
    });
    // Likewise a section of a record whose parameter does not read as the section asks.
    m_diseno.ficha.removeIf([this](const Seccion &s) {
        // Unlike a column, a section can ask for either reading: with cuando false it stays only
        // while the parameter is false.
        return s.siParametro > 0 && s.siParametro <= m_parametros.size()
            && m_parametros[s.siParametro - 1].toBool() != s.cuando;
    });
}

void Reporte::carga(Conexion &conexion)
{
    // A design with its own function for the rows does not use the query at all.
    if (m_diseno.fuente) {
        m_filas = m_diseno.fuente(conexion, m_parametros);
        return;
    }
    QVariantList valores;
    // The positions may reorder or repeat parameters: with parameters A, B, C and positions 2, 1,
    // 2 the query receives B, A, B.
    for (int posicion : m_diseno.valoresConsulta) {
        if (posicion < 1 || posicion > m_parametros.size())
            throw ErrorReporte(NumeroErrorReporte::Parametros,
                QStringLiteral("El reporte %1 no tiene el parámetro %2.").arg(m_diseno.nombre).arg(posicion));
        valores << m_parametros[posicion - 1];
    }
    QSqlQuery consulta = conexion.consulta(m_diseno.consulta, valores, m_diseno.nombre);
    // Collected apart and moved in at the end, so that an exception while reading leaves the rows
    // loaded earlier untouched.
    Filas filas;
    while (consulta.next())
        filas.push_back(consulta.record());
    m_filas = std::move(filas);
}

// Letter measures 215.9 by 279.4 mm, so upright the margins leave 191.9 by 255.4 mm for painting.
QPageLayout Reporte::paginaDelReporte() const
{
    return QPageLayout(
        QPageSize(QPageSize::Letter), m_diseno.orientacion, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

// Returns the number of pages in the whole report, also when paginas selects fewer. The page
// layout is set before the painter begins and before the measuring, since both depend on the
// resulting printable area.
int Reporte::pinta(QPagedPaintDevice &dispositivo, const QPageRanges &paginas) const
{
    if (!dispositivo.setPageLayout(paginaDelReporte())) {
        // A printer whose printable area is smaller than the margins keeps its own margins.
        dispositivo.setPageSize(QPageSize(QPageSize::Letter));
        dispositivo.setPageOrientation(m_diseno.orientacion);
    }
    QStringList criterios;
    // Only parameters with a label are printed as criteria. Dates are told by the type of the
    // value, not by the design, and appear without their time.
    for (int i = 0; i < m_diseno.parametros.size(); ++i)
        if (!m_diseno.parametros[i].etiqueta.isEmpty()) {
            const QVariant &v = m_parametros[i];
            const bool esFecha = v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
            criterios << m_diseno.parametros[i].etiqueta + textoDeValor(v, esFecha ? Tipo::Fecha : Tipo::Texto);
        }

    QPainter p;
    if (!p.begin(&dispositivo))
        throw ErrorReporte(
            NumeroErrorReporte::Impresora, QStringLiteral("No es posible abrir la impresora o el archivo de salida."));
    const Maquetacion maquetacion(*this, criterios, dispositivo);
    bool primera = true;
    for (int pagina = 0; pagina < maquetacion.paginas(); ++pagina) {
        // An empty selection means all pages; otherwise its numbers count from 1.
        if (!paginas.isEmpty() && !paginas.contains(pagina + 1))
            continue;
        // Beginning the painter already opens the first sheet, so a new page is asked for only
        // before the second painted page and later ones. Selecting pages 3 to 4 of 5 paints page 3
        // on the opened sheet and asks for one more; the foot still reads "Página 3 de 5".
        if (!std::exchange(primera, false) && !dispositivo.newPage()) {
            p.end();
            throw ErrorReporte(
                NumeroErrorReporte::Impresora, QStringLiteral("La impresora no aceptó una página nueva."));
        }
        maquetacion.pinta(p, pagina, m_fechaImpresion);
    }
    // Ending is what finishes the output, so its failure is reported too, even though every page
    // was painted.
    if (!p.end())
        throw ErrorReporte(NumeroErrorReporte::Impresora, QStringLiteral("No fue posible terminar la impresión."));
    return maquetacion.paginas();
}

} // namespace Reportes
