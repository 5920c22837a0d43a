<?xml version="1.0" encoding="iso-8859-1"?>
<xsl:stylesheet xmlns:xsl="uri:xsl">
<xsl:template match="/">

<HTML>

<HEAD>
    <style type='text/css'>
        BODY        { font-family: 'Arial'; background-color:white ; color: '454580';}
        TR          { font-family: 'Arial'; color: black}
    </style>
</HEAD>

<BODY bgcolor="#D0D0FF">

<!-- H2>Diktatauswertung SB/SK</H2 -->

<TABLE BORDER="1" CELLSPACING="0" CELLPADDING="0" WIDTH="100%" bgcolor="#E3DAF6">
  <TR ALIGN="center">
    <TD><B>Nr.</B></TD>
    <TD><B>Name</B></TD>
    <TD><B>Diktate gesamt</B></TD>
    <TD><B>Priorität normal</B></TD>
    <TD><B>Priorität hoch</B></TD>
    <TD><B>Mit Frist</B></TD>
    <TD><B>Eilnachricht</B></TD>
    <TD><B>Gesperrt</B></TD>
    <TD><B>Gesamtlänge (HH:MM:SS)</B></TD>
    <TD><B>Gesamtgröße (MB)</B></TD>
  </TR>

  <xsl:for-each select="data/row">
    <xsl:if test="@typ[.='title']">
      <H3><xsl:value-of select="title"/></H3 >
      <H4><xsl:value-of select="subtitle"/></H4 >
    </xsl:if>
    <xsl:if test="@typ[.='data']">
      <TR ALIGN="right">
        <TD bgcolor="#FFFFFF"><xsl:value-of select="rownumber"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="description"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="total"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="pnormal"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="phigh"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="pdeadline"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="purgentmessage"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="pblocked"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="totallength"/></TD>
        <TD bgcolor="#FFFFFF"><xsl:value-of select="totalsizemb"/></TD>
      </TR>
    </xsl:if>
    <xsl:if test="@typ[.='sum']">
      <TR ALIGN="right">
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="rownumber"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="description"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="total"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="pnormal"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="phigh"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="pdeadline"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="purgentmessage"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="pblocked"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="totallength"/></B></TD>
        <TD bgcolor="#E3DAF6"><B><xsl:value-of select="totalsizemb"/></B></TD>
      </TR>
    </xsl:if>

  </xsl:for-each>

</TABLE>
</BODY>
</HTML>

</xsl:template>
</xsl:stylesheet>
