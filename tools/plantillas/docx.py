"""Pieces of a minimal .docx package with text form fields, shared by the template writers of this folder."""
import zipfile

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
# A new field's result: five en spaces, as the word processor shows an empty text form field.
VACIO = "\u2002" * 5
_marcador = [0]


def esc(texto):
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def texto(t, negrita=False, puntos=None):
    rpr = ""
    if negrita or puntos:
        rpr = "<w:rPr>" + ("<w:b/>" if negrita else "") + (f'<w:sz w:val="{puntos * 2}"/>' if puntos else "") + "</w:rPr>"
    return f'<w:r>{rpr}<w:t xml:space="preserve">{esc(t)}</w:t></w:r>'


def campo(nombre, puntos=None, negrita=False):
    """A text form field with its bookmark, both named `nombre`."""
    _marcador[0] += 1
    n = _marcador[0]
    rpr = ""
    if negrita or puntos:
        rpr = "<w:rPr>" + ("<w:b/>" if negrita else "") + (f'<w:sz w:val="{puntos * 2}"/>' if puntos else "") + "</w:rPr>"
    return (
        f'<w:bookmarkStart w:id="{n}" w:name="{nombre}"/>'
        f'<w:r>{rpr}<w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="{nombre}"/><w:enabled/>'
        f'<w:calcOnExit w:val="0"/><w:textInput/></w:ffData></w:fldChar></w:r>'
        f'<w:r>{rpr}<w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>'
        f'<w:r>{rpr}<w:fldChar w:fldCharType="separate"/></w:r>'
        f'<w:r>{rpr}<w:t xml:space="preserve">{VACIO}</w:t></w:r>'
        f'<w:r>{rpr}<w:fldChar w:fldCharType="end"/></w:r>'
        f'<w:bookmarkEnd w:id="{n}"/>'
    )


def parrafo(contenido, alineacion=None, despues=None):
    ppr = ""
    if alineacion or despues is not None:
        ppr = ("<w:pPr>" + (f'<w:spacing w:after="{despues}"/>' if despues is not None else "")
               + (f'<w:jc w:val="{alineacion}"/>' if alineacion else "") + "</w:pPr>")
    return f"<w:p>{ppr}{contenido}</w:p>"


def documento(cuerpo, seccion):
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document {W}><w:body>{cuerpo}{seccion}'
            "</w:body></w:document>")


CARTA = ('<w:sectPr><w:pgSz w:w="12240" w:h="15840"/>'
         '<w:pgMar w:top="1400" w:right="1400" w:bottom="1400" w:left="1400" w:header="700" w:footer="700"'
         ' w:gutter="0"/></w:sectPr>')

TIPOS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>'
         '<Override PartName="/word/document.xml"'
         ' ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
         '</Types>')
RELACIONES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              '<Relationship Id="rId1"'
              ' Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"'
              ' Target="word/document.xml"/></Relationships>')


def escribe(destino, xml_documento):
    """Writes the package; a fixed timestamp keeps the file the same from one run to the next."""
    with zipfile.ZipFile(destino, "w", zipfile.ZIP_DEFLATED) as z:
        for nombre, contenido in (("[Content_Types].xml", TIPOS), ("_rels/.rels", RELACIONES),
                                  ("word/document.xml", xml_documento)):
            info = zipfile.ZipInfo(nombre, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, contenido.encode("utf-8"))
