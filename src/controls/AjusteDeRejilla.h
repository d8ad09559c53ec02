#pragma once

class QTableView;

// What a grid of matters or catalog rows needs for people to read it, at whatever font and scaling the
// workstation uses: rows one text line high, columns as wide as what they hold, and room for enough rows.
namespace AjusteDeRejilla {

// Rows one text line high; a value too long for its cell shows cut with "…" (the grids that hold long texts
// show the current row's whole text beside them).
void FilasDeUnRenglon(QTableView *rejilla);

// The height at which the grid shows `filas` rows under its headings, with room for its horizontal scroll bar.
int AltoParaFilas(const QTableView *rejilla, int filas);

// Each shown column as wide as its heading and its widest value, but no wider than about `maximoCaracteres`
// characters, so that one long name does not push the other columns out of sight. The column `elastica` (-1 for
// none) then takes whatever width the grid has left, now and whenever the grid or another column is resized; and
// with one, the grid fits its width: when the columns ask for more, the widest are cut to a common width, never
// narrower than their headings. Called again after the rows change.
void AnchosAlContenido(QTableView *rejilla, int elastica = -1, int maximoCaracteres = 32);

} // namespace AjusteDeRejilla
