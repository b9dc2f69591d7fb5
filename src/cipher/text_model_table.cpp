// The text model's tables, written by tools/text_model/build.py from the data that
// tools/text_model/SOURCES.md names: not to be edited by hand.
#include "cipher/text_model.hpp"

namespace qvx::text_model {

// -ln P of each byte in text, in levels.
const std::string_view byte_levels =
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}";

// -ln P of each byte after each byte, in levels: a row for each byte before,
// in four lines of 64.
const std::array<std::string_view, 256> pair_levels = {{
    // 0x00
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x01
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x02
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x03
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x04
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x05
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x06
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x07
    "~~~~~~~w~/=~iP~~~~~~~~~~~~~i~~~~-XDKOMVKIILQCDBDABBCCCCCDCGLGGG["
    "M=EC=@EFF<LKDFCBFMBB<FIIJH>P-P/EQ9DAA:D==;KF<C>>:@@23C>>HFKQPQ_~"
    "DGGFHJIHFIGGIEKGFFLLJGLLLJKJLMHFKILLCHDFEIEIGIGHCGFHFFHHDIFIIFFH"
    "~~WI;Qc^aUYrXy3L49SV[HNFFGNM~mF~:>IOR6N6ORLP3T~QE~~l~~~~~~~~~~~~",
    // 0x08
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x09
    "~~~~~~~~~'O~~{~~~~~~~~~~~~~~~~~~3UD==HJH:N>Oi<M>D3333@@>>>F>,DYT"
    "QAEBAHAEDCQLIIGCEWADBHIGKWKD<HV=ODF>A9<HL;SRDAAGAO@@CDIFDYNER>`~"
    "osrqtuutrurruqvsrqwxvrwwwvvuwysqwtxxosprququrtrsosqtrqstpuqtuqqs"
    "~~PTV`~~c~~~~~NWEO~~~szqqryx~~q~`HUMIEILMMLKHM~cp~~~~~~~~~~~~~~~",
    // 0x0a
    "~~~~~~~c~51tNV~~~~~~~~~~~~~~~~~~+dG6I=]EFS@UWA8;776::<<<<<OZ8EL_"
    "S8:;===<A9A<<:<>:H<97@B@D@CFBT]@E>@=>A@E@>GFFBEEBOE>AEFFJKKGRBe~"
    "|~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~{~|~}~}~~~~~{~~~~~~~|~~~~~~~"
    "~~RDIJYYaS[~~~BL5HGOEAT<8:=I~~7~1/HIE>@BCCGIGL~Z>~~~~~~~~~~~~~~~",
    // 0x0b
    "~~~~~~~q~E7zcK~~~~~~~~~~~~~d~~~{/S>EIHQFDDGL=>;>;;;=======BGBBAU"
    "H8@=3:8A@;GF>A<<AG<1;ACCDCEJHJZ@L8=;;1===8EA:<92=I298<BBCAELKLY~"
    "=BBACDDCADABD@FBAAFGEBGFFEEDFHBAFDGG=B>A@D@DBCAB=B@CAABC>DADDA@C"
    "~~:DKK^X[PTmRtCF;@MQVCIA@BHH~g@~49DJMGIIJMFKJO~L@~~f~~~~~~~~~~~~",
    // 0x0c
    "~~~~~~~~~W#~v@~~~~~~~~~~~~~v~~~~CfQX]ZdXVVY_PQOQNONPPPPPQPTYTTTi"
    "ZKRPQMRSRNYXQSPOSZOONSUUWUX^Z^mR_KQNNJPPPLXSNPLLP[MLLPTTUSX_^_l~"
    "QTTSUWVUSVTTVRXTSSYYWTYYYWXWYZUSXVYYPUQSRVRVTVTUPTSUSSUUQVSVVSSU"
    "~~eV^^pkncg~f~UYNRadiU[SST[Z~zS~GLV]`Y[[]`Y^]b~_R~~y~~~~~~~~~~~~",
    // 0x0d
    "~~~~~~~~~p#~~v~~~~~~~~~~~~~~~~~~[~jpts|]oorwijgjggghiiiiiimrmml~"
    "sdkijfklkgrqjlhhlrhhglnnonpusu~kwdiggciiidplfheeiteedhmmnlpwuw~~"
    "immlnoonlolmokqmllqrpmrqqppoqsmlqorrimjlkokomnlmimknllmnjoloolkn"
    "~~eovv~~~{~~}~nqgkx|~mtlkmss~~k~`eouxrttuxqvuz~wk~~~~~~~~~~~~~~~",
    // 0x0e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x0f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x10
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x11
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x12
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x13
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x14
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x15
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x16
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x17
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x18
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x19
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x1a
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x1b
    "~~~~~~~~~VJ~u]~~~~~~~~~~~~~v~~~~CfQW[ZcWVVY_PQNQNNNOOOOPPOSYSTSh"
    "ZJROQLRRRNYWQSOORYOONRUUVUW#Y]lR_JPNNIPOPKWSMOKLP[LLKOTTTRW^]^k~"
    "PTSRUVUTRVSSVRWSSRXYWSXXXWWVXZTRXUXYPTPSQUQVSUSTPTRUSRTUQVRUURRT"
    "~~dU^^ojnbg~e~UXNR`ciTZRRSZY~yR~GKU[`YZ[]_X^[b~_Q~~x~~~~~~~~~~~~",
    // 0x1c
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x1d
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x1e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x1f
    "}}}}}}}q}D7ycJ}}}}}}}}}}}}}d}}}{/R=EIGPEDDFL==;=;;;<<<<==<-GAAAU"
    "H7><>9@@@:GE>A<<@G<<;@CCDBEJGJY>K7=;:6=<=8EA:<89<I988<ABB@EKJKX}"
    "=AA@CDCB@DAAD>EAA@FFDAFFFDEDFHB@ECFG<B=@>C>CACAB<A@B@@BB=D@CC@@B"
    "}}QCKK]WZOTlRsBF:@MPVBH@@AHG}g@}48CIMGHHJLFJIN}L>}}f}}}}}}}}}}}}",
    // 0x20
    "~~~~~~~l~PAr~G~~~~~~~~~~~~~~~~~~)M7<A>I=;L=KN<HA9<9@=@9<DDFH:@IR"
    "J7<9<=;>@9IF;<=9:K=95@B<GAL@BFWAE7;89;:>;8DA<;;::H;76>>=EDEA=BW~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~KBIIZTZLUmgpAC9>JPQ@K<=@EK~~E~2:BKMGIKLMAFCI~`9~~~~~~~~~~~~~~~",
    // 0x21
    "~~~~~~~~~I0~~Y~~~~~~~~~~~~~[~~~~/:9P;ML:=8HP>(I2B__````aa`EB@-HH"
    "P>MH5>cccGjhIJM`DjM@JIIPgfh97L|8FDHD8BEPG@hdOMOJPL7@FYMeechPmH=~"
    "aedcfgfecgddgchddcijhdiiihhgikecifijaeadbfbgdfdeaecfdcefbgcffcce"
    "~~Qfnn~z~rw~u~fi_cpsyekccdkj~~c~W[KTpjklmoinlr~ob~~~~~~~~~~~~~~~",
    // 0x22
    "~~~~~~~~~M2~~b~~~~~~~~~~~~~m~~~~.R5=4<QFJ;IN/B=@B>BDFJJLLJ.>HQ.L"
    "P:A;;;@>7>HE=<>A=K@:=<G@DFGJ@IGBB7;3;>6@6<JB;=5B;K@67B9CBHFONIV~"
    "uyxwz{{zx{xx{w|yxw}~|x}}}||{}~yw}z}~uyvxw{w{xzxyuywzxwyzv{wz{wwy"
    "~~NW`W~~~~~~~~ZbT`b~~R_SRe_~~~w~JQAKZV[Y_`fZY~~S=~~~~~~~~~~~~~~~",
    // 0x23
    "~~~~~~~~~A8~~{~~~~~~~~~~~~~g~~~~)@F.HK~GXODZK@QE6466777766QUANUU"
    "P;<:<<<QF7wI@JDZFxKBPRKX@^vKMKS>Z887/58KG6XJDGIN=MFCCFPM6^ESZSR~"
    "nrrqsutsqtrrtpvrqqvwurwwwuvuwxsqvtwwnsoqptptrtrsnrpsqqssotqttqqs"
    "~~Vt{{~~~~~~~~swee~~~syq]ryx~~p~RSUZ}bby]}w{z~~Sp~~~~~~~~~~~~~~~",
    // 0x24
    "~~~~~~~~~VD~~w~~~~~~~~~~~~~`~~~~6C<:BG}A4ICVGQJ=929CIMQjj[TMOnR:"
    "8>>:8<;<A=IB8=B=9M><;F=F>oqTGJD5W7:4483:<6S=76763D8/5<9:4<C0PL~~"
    "jnnmoppompnnplrnmmrsqnsssqrqstnmrpssjnkmlplpnonnjnlommnokpmppmmo"
    "~~[pw`~~~|~~~~orUZy}~oummnut~~l~a3D^ysuuvyRwv{~xl~~~~~~~~~~~~~~~",
    // 0x25
    "~~~~~~~~~QA~~x~~~~~~~~~~~~~~~~~~9~=CG>THFGGSR@2K<=;BJGPMLMKWEKUR"
    "XA:IMIEN>HVsH@KHCUQ@FINMFADJETNNUBD:1CCIHAIF6ALG8M>%I7IHBIFIxy~~"
    "lponqrqqnroornsoontusotttssrtvpntqtulplomqmroqoplpnqonpqmrnqqnnp"
    "~~^gyy~~~}~~~~qtbn{~~pvnnovu~~n~cgV`{u`wxztyw}~Ym~~~~~~~~~~~~~~~",
    // 0x26
    "~~~~~~~~~D6~~p~~~~~~~~~~~~~Z~~~~*QD1Bm-=A@@qA75BD50<=FScccQ>QC@R"
    "S8F;ADA2MAlS2<K<;l@::KDRihOD:EL>O6JCELE4BDjf5CDD=6E<JGgGhfjGoq~~"
    "cggfhiihfifgiekgffkljglkkjjikmgfkillcgdfeieighfgcgehffghdifiifeh"
    "~~Iipp~}~uy~w~hkaeru{gnOVgmm~~e~O_LQrlnnorkpot~qe~~~~~~~~~~~~~~~",
    // 0x27
    "~~~~~~~~~J0~~b~~~~~~~~~~~~~~~~~~*J;D=.G9C3@D298=A>DFIKKHJK59;D<H"
    "I>D=BBDD=ALGD>BEBLC69CCFEKKC1>D<<8><=9>A<:HF=@9<>I;56<CABDGEEAI~"
    "nrrqsttsqtqrtpvrqqvwurwwvuutvxrqvtwwnroqptptrsqrnrpsqqrsotqttqps"
    "~~@IVe~^Z_U~~~T_IG}~PMyIQWxx~~p~;KINZ__bzbOJE~~Kp~~~~~~~~~~~~~~~",
    // 0x28
    "~~~~~~~~~[<~~|~~~~~~~~~~~~~~~~~~;E8B67C55/;N]><D>8;BEFIFFJKP5LO@"
    "B7:7<:=>79BB==:9<E;5<>><;GI>@`R1E884:99A58FB;;:58K;/9<;AAGGER[R~"
    "pssruvutrvssuqwssrxxvsxxxvwvxztrwuxxotprququsustosrtrrttpvruurrt"
    "~~MLRQ~~d`~~~~GI@FU]YGS@CEQM~~r~8AIJKHLNOJHFGO~}H~~~~~~~~~~~~~~~",
    // 0x29
    "~~~~~~~~~C)~~[~~~~~~~~~~~~~`~~~~*R:VHQN@=0EK2E3CQX_ooooppo2.5KGF"
    "YVHWXlr]kSyhq`g;`yoXYruuvtwB@9UC;WSNPRToVOwXKUSSS{TJUW[tt]RDJF~~"
    "pssruvutrvssvrwssrxxwsxxxvwvxztrxuxyptpsququsustptrtrrttqvruurrt"
    "~~Le`}~~~~~~~~uxcr~~~tSrRRzy~~r~ITLG[SSUdZSKLY~Kq~~~~~~~~~~~~~~~",
    // 0x2a
    "~~~~~~~X~E4~~X~~~~~~~~~~~~~e~~~~*S=MBFUC:3)R9981SEMMNYT]KR6J=CGH"
    "N@>>>FFGOFCLI@EC@DC=AEHEAJR<<GN>I:;79@>EA>OB>>>>9T=5<@CL@JRLFGV~"
    "mqporssrpsppsotqpouvtpuuuttsuwqouruvmqnpososprpqmqorpoqrnsorsooq"
    "~~Wszz~~~~~~~~ruOa|~~qxoopwv~~o~RXTaYYV]y|uz^~~On~~~~~~~~~~~~~~~",
    // 0x2b
    "~~~~~~~~~F9~~t~~~~~~~~~~~~~c~~~~,|<JABQ=B7P,=<:5845;<<9=>>;A@8KO"
    "L4;8;47=>8=@:<==9==<=;A===@L@D~@u=;=;=<9::;<<>;=@@><A>:9A>>NHS~~"
    "hkkjmnmljnkkmiokkjppnkpppnonprljomppglhjimimkmklgkjljjllhnjmmjjl"
    "~~Q^^u~~~y}~|~lpJKwz~lrSjTrq~~j~McKQwqPZsUptsx~Ri~~~~~~~~~~~~~~~",
    // 0x2c
    "~~~~~~~~~M-~~X~~~~~~~~~~~~~q~~~~'YKOIU~EXMOYJCJM@333333333^XNY[Z"
    "TN]SSbYZO[HP]XGYX~GM_^[{^cSQLXUefSQNMKZRYO}[VUTMVVVLTYRXZ^f~~X_~"
    "vyyx{|{zx|yy{w}yyx~~|y~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~R{~~~~~~~~~~`cTf~~~z~xxy~~~~x~ObUj~fdd~~~~~~~~Z~~~~~~~~~~~~~~~",
    // 0x2d
    "~~~~~~~~~Y;~~g~~~~~~~~~~~~~h~~~~4[EOKFQHLFBOS+CI1139:;;;9;[NLH3P"
    "W9;:<<9BD=ID=<C;<G@;=AA:FSHK8F_SV777785<<:F@48:;8C;78><@=KAVWPZ~"
    "uyxwz{{zx{xx{w|yxw}~|x}}}||{}~yw}z}~uyvxw{w{xzxyuywzxwyzv{wz{wwy"
    "~~RLSXe~d[e~eeTZ=HX_QGbNPNUV~~K~<ENVMLDJ]JbfWf~bJ~~~~~~~~~~~~~~~",
    // 0x2e
    "~~~~~~~~~a/l~S~~~~~~~~~~~~~l~~~~/~BZNLdJUBEWDT0D4.05556666OW;QNe"
    "~H==DGF:==PPCDH:BU==@JDNKQLP@C~;V<@28<<97>AE=;:2<M>9=;BBDNKX]R^~"
    "x{{z|~}|z}{{}y~{zz~~~{~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x}z}}zz|"
    "~~Q]pf~~~~~~~~h[T`kk~|~fWW^~~~z~JSVakccf~~~~_~~fy~~~~~~~~~~~~~~~",
    // 0x2f
    "~~~~~~~~~V6~~p~~~~~~~~~~~~~m~~~~4[ENAIVFPE9B<K@,>9ADBGEE@>OIKJ9F"
    "T6@3>BB3:D=I4>E99IA;><F<FMGNCRFJP3;15==4<<BE3<6=5I;165@5AAEPQLF~"
    "uyxwz{zzw{xx{w|xxw}~|x}}}||{}~yw}z}~uyuxwzv{xzxyuywzxwyzv{wzzwwy"
    "~~XZdg~~q`b~~~TXQSc]_ZZTW]~f~~w~JNRW_TSTY]]SRV~~T~~~~~~~~~~~~~~~",
    // 0x30
    "~~~~~~~~~A5~~>~~~~~~~~~~~~~h~~~~0`>Q`IaFSAMI493;/123223332;>BPT["
    "N:====<KL;FEFGCKHEFIKEBN6A:YMBZGK6::;;<BHBNMBILMLOPAFKOJ0IN~WNj~"
    "x{{z}~}|z~{{~y~{{z~~~{~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~W^~~~~~~~~~~|~nz~~~|~ze{~~~~z~ZsQV~~h~hlaWQ~~Uy~~~~~~~~~~~~~~~",
    // 0x31
    "~~~~~~~~~A6~~>~~~~~~~~~~~~~l~~~~2~=QJY_EN@RN482G0101111110;>EKGV"
    "O=<=>>;LNHCLKF@MJHCMLLDPKECUKE~=M<;:;=<NBILH>INLDPNJILEDMLIg[O]~"
    "x{{z|~}|z~{{}y~{zz~~~{~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Ug~~~~~~s~~~|~gy~~~|~zl{~~~~z~[lPX~c`fc~eYXh~Uy~~~~~~~~~~~~~~~",
    // 0x32
    "~~~~~~~~~@6~~>~~~~~~~~~~~~~~~~~~2~>YJ[dGH@ML482G-111112222;@EIA`"
    "J;>===:OOKDOKH@ONJAKLA;OFA@VOE_<M:<;;<<GAKOK<=NLKOLGFLOHAON~[Q~~"
    "x{{z|~}|z~{{}y~{{z~~~{~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Xe~~~~~~~~~~b~nn~~~|~zz{~~~~z~^jRZfebf~~bYY~~Wy~~~~~~~~~~~~~~~",
    // 0x33
    "~~~~~~~~~@5~~=~~~~~~~~~~~~~~~~~~0~<}OceGTDZK392E1101111111:>D^<d"
    "K<:;<<;NOA<NMC>NL=;IMJ>NJFE_QI~CN:;;;;;KKRMKFKMKMNNMNMKIJPM~[R~~"
    "vzzy{||{y|zz|x~zyy~~}z~~~}~|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yy{"
    "~~]d~r~~~~~~~~{~mx~~~{~yez~~~~x~mgTegjaj~~gd[g~Yx~~~~~~~~~~~~~~~",
    // 0x34
    "~~~~~~~~~>5~~<~~~~~~~~~~~~~~~~~~0~>cXc]GHDRM382E1111111111:>DMEg"
    "I:<;<;<JLGKAJIKKFDHGGJLLFHJVQG~>M;;:::::MKOLKLIJHLMHIGLHGLKbVW~~"
    "vzzy{||{y|yz|x~zyy~~}z~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yx{"
    "~~_]~~~~~~~~~~{~jx~~~{~yxz~~~~x~ckU]jgjg~~gd[~~Sx~~~~~~~~~~~~~~~",
    // 0x35
    "~~~~~~~~~>5~~=~~~~~~~~~~~~~~~~~~0~D}[]eHZEWJ382F0111111121:>FZO`"
    "K;;;<<:JJ@KMGEKIHLMLECEOHNKbFJ`JN;:;;;8GANB><E@IDNHCLGBGLJA~c~~~"
    "vzzx{||{y|yy|x}zyy~~}z~~~}}|~~zy~{~~vzwyx|x|y{yzvzx{yxz{w|x{|yx{"
    "~~db~r~~~~~~~~{~tx~~~z~yxy~~~~x~mbV~~e~j~~~g_~~Ww~~~~~~~~~~~~~~~",
    // 0x36
    "~~~~~~~~~>6~~=~~~~~~~~~~~~~r~~~~2rAcef~HFC]M382F2011001110:>CgZ~"
    "R<<:;9:IJDKMHKLKJILKKJLJJJEXQI~;L;;9:78ILGNMMMONNONMPNMIJLNb^P~~"
    "vzzy{||{y|yz|x}zyy~~}z~~~}}|~~zy~{~~vzwyx|x|z{yzvzx{yyz{w|x{|yx{"
    "~~af~~~~~~~~~~{~tx~~~z~ygy~~~~x~bnV`~~~~~j~gT~~Ux~~~~~~~~~~~~~~~",
    // 0x37
    "~~~~~~~~~>5~~<~~~~~~~~~~~~~~~~~~2~C`fa~GYE`L382C11000111119>FyU~"
    "N;;:;;<LOJNKONMOMKNKMKOMMKJ~VK~>N;;;;;;KNMMNMMNKMOMMNLLLLKM~^Z~~"
    "vyyx{|{zx|yy{w}yyx~~|y~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~ei~~~~~~~~~~z~sx~~~z~xxy~~~~x~cqVf~~~~~~`~~~~Xw~~~~~~~~~~~~~~~",
    // 0x38
    "~~~~~~~~~=5~~<~~~~~~~~~~~~~q~~~~1~B_ef~FHDVL272G1111111111:=GPT~"
    "K9:;;;;MMGF@IIIJDHHIOJNMMFI[SH~BM;::;;:>LKOGBLLKJAOIJIILEKI~__~~"
    "vyyxz|{zx{yy{w}yxx~~|y~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv{x{{xxz"
    "~~bi~~~~~~~~~~z~sw~~~z~xxy~~~~x~[qT^i~~i~d__T~~Sw~~~~~~~~~~~~~~~",
    // 0x39
    "~~~~~~~~~>6~~<~~~~~~~~~~~~~~~~~~1~Fd~X~HZFYN382F1111111110:>J[Z_"
    "I;;<;;<EH@DLJEFAFEJEADBJFIM^TE~<N;;;;<9KFDABH>DKAOHCB:D@L;A~`g~~"
    "vzzx{||{y|yy|x}zyy~~}y~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xx{"
    "~~bi~~~~~~~~~~{~fm~~~[~xey~~~~x~`qW~~jd~~~~~g~~Vw~~~~~~~~~~~~~~~",
    // 0x3a
    "~~~~~~~~~G.~~[~~~~~~~~~~~~~j~~~~'V@XH@aFKMFKPAQ-444455JLPM5Q=FQT"
    "SDBCGFGKJGTNICEHCSGAEGJMOVTQ@CREQBDFJHFJIGXR9CCIEPHAFFFKL[LWQ[~~"
    "rvvtwxxwuxuuxtyvuuz{yv{zzyyxz|vuzw{{rvsutxtxuwuvrvtwutvwsxtwxutw"
    "~~W^~a~~~~~~~~izTc~~~v}uGKO{~~t~MURZf[Y_]f`~~~~fs~~~~~~~~~~~~~~~",
    // 0x3b
    "~~~~~~~~~=(~~[~~~~~~~~~~~~~_~~~~+VC]MW=D]AQUDALNk1111=<==<]28MQU"
    "w@L[LUKo@Vv][U[JMvIBDXrYsqt]GN~nVCILMTLSFI]OXNEOJUMBLLRSqoLzYI~~"
    "mpporsrqosppsntppouuspuuustsuwqotruvmqmpnrnrprpqmqoqooqqnsorrooq"
    "~~Neii~~~~~~~~ruTd|~~VwVopwv~~o~QhPR|ST]T{uYWW~]n~~~~~~~~~~~~~~~",
    // 0x3c
    "~~~~~~~~~^P~~~~~~~~~~~~~~~~g~~~~<8JXHAPGNi{bTLQ'RJOWY]Y[^bb{:AKH"
    "V5D1GDHJ9EHR3DHGCWHAC;MPPIQYUZb@~1828CEC:<PF3>CC8M@14=COFVTTbb]~"
    "rvvtwxxwuxuuxtyvuuz{yuzzzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxttw"
    "~~WOVY~~i~~~~~JMMS~~~N}_tu|{~~t~FRQUNEELMNKC@B~~s~~~~~~~~~~~~~~~",
    // 0x3d
    "~~~~~~~~~U8~~p~~~~~~~~~~~~~c~~~~.S)P;DG;FXG~KEODA>FGJROLKVMH@'<T"
    "TKO@HKBDTHYNMJ>MJbJDCHJNWQND<MUPAGFAGHGE@>UNGDFEITLDEIFPIFON]PB~"
    "rvutwxwvtxuuxtyuutz{yuzzzyyxz|vtzwz{rvruswsxuwuvrvtwutvwsxtwwttv"
    "~~L]]X~~~~~~~~ScN[`~~v|tc_|{~~t~LNRZTKKQTTzc_~~~s~~~~~~~~~~~~~~~",
    // 0x3e
    "~~~~~~~~~@)~~b~~~~~~~~~~~~~k~~~~-YCBKH:@>8RI669@DFIHJNHMMP=E,A9["
    "V8@;;@>;B=KD=;<=7J=88D@B@JJHKB~;M>A<@AACCAMEAABE>MC=>EBI;JF<RT]~"
    "rvvuwxxwuxvvxtzvuuz{yv{{{yzy{|vuzx{{rvsutxtxvwvvrvtwuuvwsxuxxuuw"
    "~~HIMJYc~[~~~~Pc<G_P~w}LAK[_~~t~>GHMLGJLKICHC^~Kt~~~~~~~~~~~~~~~",
    // 0x3f
    "~~~~~~~~~J+~~k~~~~~~~~~~~~~T~~~~+;4f;B>8538A>=>C[[[H^^J^F^4A7834"
    "KM8^GZ`aJGgf_aF]0=<AHacJecY9;=zJJM:DJHBGN8faFGCG6@ABKAEG3aeJ@By~"
    "^bbacedcadbbd`fbaafgebgggefeghbafdgg^c_a`d`dbdbc^b`caacc_daddaac"
    "~~Ndkk}x{pt~r~cf[`nqvciaDFih~~`~TYHNmgiijmgkjo~NC~~~~~~~~~~~~~~~",
    // 0x40
    "~~~~~~~~~TK~~x~~~~~~~~~~~~~`~~~~G~:sDP~GNNXzUTOlTHJNJPkllkoLHTc~"
    "ADEB=E;9JAFK>DDHIuEDKHKqTLsxMK[;Z37/.85+65:853493D21649<;:=DVM~~"
    "loonqrqpnroormsoonttrotttrsrtvpnsqtukplnmqmqoqopkonpnnpplrnqqnnp"
    "~~_qyy~~~}~~~~pt]n{~~pvnnovu~~n~cZZw{u`vxztxw|~ym~~~~~~~~~~~~~~~",
    // 0x41
    "~~~~~~~~~];~~l~~~~~~~~~~~~~~~~~~5jK~~^~QPFSGCFKHABABAB@B@AMVNI>j"
    "R'567:=9B8E>481B:>352==CD;FPYQ~F]FGABJE7GEID@F@ABC>BDDFAHIH~dZk~"
    "{~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~{~|~}~}~~~~~{~}~~~~~|~~~~~}~"
    "~~]VWR~~k~~~~~l~y}~~~~~~}~~X~~}~dWUi~~~~~~ll~~~g}~~~~~~~~~~~~~~~",
    // 0x42
    "~~~~~~~~~S:~~~~~~~~~~~~~~~~~~~~~8~FZI_dLG@^I:@=C48989::9::AOELZ^"
    "R388809<B09F1:B7>;48:0@D@5EZ;Qc;Z7>DF9:>77;<:;B88H;=>698E::~bS~~"
    "txwvyzzywzwwzv{xwv|}{w|||{{z|~xv|y|}txuwvzvzwywxtxvywvxyuzvyzvvx"
    "~~]CSSp~pX~~~~y|jv~~~x~vvw~}~~v~ZOMZ~h~~~~|ae~~`u~~~~~~~~~~~~~~~",
    // 0x43
    "~~~~~~~~~Q=~~~~~~~~~~~~~~~~l~~~~4kCVXbSGRAP<=:9=<<<<;<<<<<FDAMVa"
    "O/32;/<F27@66<D,>;8816>DC@JZRQ~=O;KIGDJ<87K@@GH5DNAGHAL>KFIYbR~~"
    "vzzy{||{y|yz|x~zyy~~}z~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yy{"
    "~~_E[Wf~lT~~c~{~ex~~~{~yjz~~~~x~cWRa~~~~~~~dY~~`x~~~~~~~~~~~~~~~",
    // 0x44
    "~~~~~~~~~M5~~h~~~~~~~~~~~~~p~~~~+O@VZ_MIIBMD8;:=:;:;9:;:;;=IB;KU"
    "M3995+:@B/EC<@C3A>::=9ABB=FYHLY:S:FHG6IAE:CHGJF9@KBFKCI@=FFQVM~~"
    "uxxwz{zyw{xx{v|xxw}}{x}}}{|{}~yw|z}~uyuxvzvzxzxyuywywwyyv{wzzwwy"
    "~~]GSQq~~Vp~~~z}fw~~~y~wix~~~~w~dVQVbebi~~ZTU~~Zv~~~~~~~~~~~~~~~",
    // 0x45
    "~~~~~~~f~O5~~e~~~~~~~~~~~~~q~~~~+Y>[Z^VIKCRO8>:C@=>@@>@@@>BHCD5Z"
    "P4:3166<E<CD77/A9<.16D9=6=ERHJ~;QJKIFML<F=JE=D>KHJ=CGKFD=GLdSMg~"
    "y}}{~~~~|~||~{~}||~~~|~~~~~~~~}{~~~~y}z|{~{~|~|}y}{~|{}~z~{~~{{~"
    "~~^VWV~~e~T~r~j~k{~~~}~{^|~~~~{~jtSY~~~i~i~f`~~[z~~~~~~~~~~~~~~~",
    // 0x46
    "~~~~~~~~~T7~~e~~~~~~~~~~~~~o~~~~,~E{VP~K>ETK:<DH699::9:994EGB7^["
    "T498934GC0>E8<;/B@3<65@C<:C[UQ~=Y9HFB>EDE7>>>GA8BJ:9;8G>I:>~pU~~"
    "twwvyzyxvzwwzu{wwv||zw|||z{z|~xv{y|}txtwuyuywywxtxvxvvxxuzvyyvvx"
    "~~_GVc~~~Y~~~~y|gv~~~xZvvw~}~~v~X^Qh~}~~~da^e~~^u~~~~~~~~~~~~~~~",
    // 0x47
    "~~~~~~~~~S:~~e~~~~~~~~~~~~~~~~~~.bAz^^^JOAKD;=<6H<>KH=IK=6BKFHBP"
    "N6@1A03<43;K;=1:5=26<32FJC9RGI~8V;GG>8J<5<HG2IF@KL:IA:H>9GHQcR~~"
    "swwvxyyxvyvwyu{wvv{|zw|{{zzy{}wv{y||swtvuyuywxvwswuxvvwxtyvyyvux"
    "~~[ERLe~~X[~c~x{XQ]Z~w~vuw}}~~u~YVQ[~|~g~~daX~~Zu~~~~~~~~~~~~~~~",
    // 0x48
    "~~~~~~~~~O<~~n~~~~~~~~~~~~~~~~~~/lB{~UPGPENMEFCEBI@9BKDMJJDNDCHd"
    "S-:ED)FHC08IE>82@>1@0::GFB=UQJ~<Q9JH<:KDE@KABHL<HLIFHAHBJEM]hQ~~"
    "twwvxzyxvzwwyu{wwv||zw|||z{z|~xv{y||sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~bHTP^~~P~~~~x|qu~~~x~vew~}~~v~aPTb~}d~~~|_[~~[u~~~~~~~~~~~~~~~",
    // 0x49
    "~~~~~~~~~XC~~~~~~~~~~~~~~~~~~~~~;tE~Ub~LRHNMJDHGDEBKMOKNLNMVGO6T"
    "Q44/65316CIB46,/8E80/D8M=H<aPN~B~MLDBL>;F<BBCA6IGLD<<GJEHEI`[^~~"
    "x|{z}~~}z~{{~z~|{z~~~{~~~~~~~~|z~}~~x|y{z~z~{}{|x|z}{z|}y~z}~zz|"
    "~~dV]V~~b~w~~~}~Pz~~~|~zz{~~~~z~[]WY~ch~~~e__~~b]~~~~~~~~~~~~~~~",
    // 0x4a
    "~~~~~~~~~s<~~y~~~~~~~~~~~~~h~~~~A~Itxv~KJ>u>RCD@87==@6@@>A]]IppR"
    "R374827<<2;=98<75976666:;><U[Q~Gz3:A=97=47;<0=;95=@9<75;=88zei~~"
    "mpporsrqosppsntppouuspuuustsuwqotruvlqmonrnrprpqlpoqooqqmsorrooq"
    "~~HETS~~~~~~~~qujo|~~qwoopwv~~o~dMY]|vwwy{uy^}~]n~~~~~~~~~~~~~~~",
    // 0x4b
    "~~~~~~~~~L8~~{~~~~~~~~~~~~~j~~~~/_>[y[~DRAHA9;;:GEDFDHGFEEIGCKNR"
    "J4>3;.<7<0D4;>8>>:@28:=CDC@PMJ~6U3EBB5C;@.CF<B@3ED;DE8D>G@F|^K~~"
    "nrrqsttsqtqqtpurqqvwurwvvuutvxrqvswwnroqptptrsqrnrpsqqrsotpstqps"
    "~~V<FK~Z~N~~~~svdp}~~ryqpqxx~~p~aNPU}wyyz}v[[~~_p~~~~~~~~~~~~~~~",
    // 0x4c
    "~~~~~~~~~R9~~i~~~~~~~~~~~~~i~~~~0]><S~~HGAMJ=7<BKJDDHJJLIKHJAF:^"
    "M0B:7-@;B+GF0EF3@F>666>CD3EWMI~3O;JKJ:J@H5EHHDF:NLLJL@J>M>J_PN~~"
    "uxxwz{zyw{xxzv|xxw}}{x}}}{|{}~yw|z}}tyuwvzvzxzxytxwywwyyu{wzzwwy"
    "~~ZEWXc~~Z~~~~y}rf~~~y~wdx~f~~w~WTSU~~^~~~eZZ~~`v~~~~~~~~~~~~~~~",
    // 0x4d
    "~~~~~~~~~R;~~l~~~~~~~~~~~~~~~~~~1~>[~^OGN>OK<A=;H=>EEGEHGICJDK<["
    "T-6=:->FB1DA56A20@B298AG>CEVOMb9W2EAC9E5J8AGGHI6FJIBH;HBEA:~gZ~~"
    "svvuxyxwuyvvytzvvu{{yv{{{yzy{}wuzx{|rwsutxtxvxvwrvuwuuwwsyuxxuuw"
    "~~YBL]~~~T~~c~w{pu~~~w]uuv}|~~u~YQTZ~[}}~~`][~~Yt~~~~~~~~~~~~~~~",
    // 0x4e
    "~~~~~~~~~O8~~g~~~~~~~~~~~~~m~~~~-R@]bS~AEBLO<=<E:<MIIGNMKNDIEKNX"
    "J3C5/280F6C<9=@2@C>..4;IH7DbFGd;Q:JLG<=G>=CC;GL6@QDDIB=EBDCYQM~~"
    "wzzy{}|{y|zz|x~zyy~~}z~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w|y||yy{"
    "~~`FUUo~l_~~~~d~fx~~~{~yyz~~~~y~nUS_~e~d~jdY^~~Yx~~~~~~~~~~~~~~~",
    // 0x4f
    "~~~~~~~~~T<~~p~~~~~~~~~~~~~r~~~~1~Gdd~~NOHPODAFIKNJLMNROLNIWKUUc"
    "Q=;60>09G;EA72,;2F,53066BEH[XO~<cPBHJLDEGEGGEDAI>OCEFEHBNJL~eX~~"
    "wzzy|}|{y}zz}y~zzy~~~z~~~~~}~~{y~|~~w{wzx|x|z|z{w{y{yy{{x}y||yy{"
    "~~b]RY~zr~T~~~|~uy~~~{~ykz~~~~y~dfW~~~~~~~~b~~~dx~~~~~~~~~~~~~~~",
    // 0x50
    "~~~~~~~~~G:~~~~~~~~~~~~~~~~~~~~~5~Cz~U~JHDTKBDB=DDCEELHDGG>JDED["
    "S0D;</A=92I;0<:03B-223@FH4ISKJ~7V5EGF:HC=<FH@GF8GK5D<<FFL>H``O~~"
    "swwvxyyxvyvwyu{wvv{|zw|{{zzy{}wv{y||swtvuyuywxvwswuxvvwxtyvyyvux"
    "~~YEML~~aSn~~~x{qu~~~w~vdw}}~~u~bVWW~|~g~~{~d~~du~~~~~~~~~~~~~~~",
    // 0x51
    "~~~~~~~~~S>~~y~~~~~~~~~~~~~~~~~~>~DSJv~JTBu<EVD=57:B<D7>@CT]H@[Y"
    "N,6;;:>@@8=9>=>@=7:89.4<;9ByvR~CR;@;ADC-A=C1:A>4:@C:@6B;@<>zXz~~"
    "mppoqsrqorpprntpoouuspuuustsuvqotruulqmonrnrprpqlpoqooqqmrorrooq"
    "~~[UJT~~kN~~~~qujn|~~qwoopwv~~o~dhrx|vwwx{uyx}~zn~~~~~~~~~~~~~~~",
    // 0x52
    "~~~~~~~~~P8~~g~~~~~~~~~~~~~r~~~~-`AZ_dSEHCKM;>@C@;HFIELJFBHKBAJd"
    "O0@6:,;6J0D7<591<D73399AF6H[FE~;S@MMG6>E=@IA7EJ8<OMAE@>FH>C~XJ~~"
    "wzzy|}|{y}zz}x~zzy~~}z~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~_GT_l~~U~~c~{~jy~~~{~ykz~~~~y~ebW`~~e~~~~hb~~_x~~~~~~~~~~~~~~~",
    // 0x53
    "~~~~~~~~~R6~~c~~~~~~~~~~~~~i~~~~+U;MRY~CJ>JM7B7;DEEHCJJCFL7F>CPT"
    "L658>.AC60HB5;<48B=2/4<AF:FQKG~9T:L>L8MG>;LAAHI;@MGM9<E>P@JV_J~~"
    "wzzy|}|{y}zz|x~zzy~~}z~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~ZEUNg~~T~~c~{gty~~~{Yycz~~~~y~nUTb~j~b~~~__h~`x~~~~~~~~~~~~~~~",
    // 0x54
    "~~~~~~~~~Q9~~o~~~~~~~~~~~~~s~~~~.QATNcSGGDIM;>=BA@DIJJLPLNFCBHJZ"
    "O2F<>/=C+.JD:<@17E3558D:=7GLKJ~8U;KJH>PJ6@IA@IL<HP=APAPGN>NRhL~~"
    "x{{z}~}|z~{{~z~{{z~~~{~~~~~~~~|z~}~~x|x{y}y}{}{|x|z|zz||y~z}}zz|"
    "~~YEVKi~~YW~~~}~uz~~~|~zl{~~~~z~oWU^~~fl~~~c`~~`y~~~~~~~~~~~~~~~",
    // 0x55
    "~~~~~~~~~d=~~f~~~~~~~~~~~~~o~~~~1]Bz`d~IlGMIFH6F:9BAF=GIGASOGLRN"
    "O53465;4E5>=130C5>///;>D=CC^XN~B~>CF@IK3G=G9<B9C@GB9ABHB:B=~~~~~"
    "swwuxyyxvyvvyuzwvv{|zw|{{zzy{}wv{x||swtvuyuyvxvwswuxvuwxtyuxyvux"
    "~~bWVP~~]~~~~~x{qu~~~w~uev}|~~u~jX_`~d~~~~{a~~~gt~~~~~~~~~~~~~~~",
    // 0x56
    "~~~~~~~~~SC~~}~~~~~~~~~~~~~~~~~~>XFx|d~L<EOGKCDE5@<@<D9H@6JUFKQ~"
    "N1:=>)99C1:ED998>>8998:D@BCKVL~@~6DEC87B:7:6:7@@@ID:95F>B36Mam~~"
    "qttsuwvuswttvrxttsyywtyyywxwyzusxvyypuqsrvrvtvtuptsussuuqwsvvssu"
    "~~_GRZe~~Z~~~~uynr~~~u{sst{z~~s~h`]|~z{{|~y}a~~ar~~~~~~~~~~~~~~~",
    // 0x57
    "~~~~~~~~~W>~~o~~~~~~~~~~~~~~~~~~2~ExQT~FLDQIBD<HB5D>90EKD6KKTZ[Y"
    "R/A<D36:1-9D@@40D669C96<F:7gJT~AV9FC;9GF:8F>9GF9GG=EEEH=3EHaa~~~"
    "qttsuwvuswttvrxttsyywtyyywxwyzusxvyypuqsrvrvtvtuptsussuuqwsvvssu"
    "~~dGOW~~~~~~~~uynr~~~u{sst{z~~s~hl]|~z{{|~y}a~~dr~~~~~~~~~~~~~~~",
    // 0x58
    "~~~~~~~~~M<~~|~~~~~~~~~~~~~k~~~~4~=wFL~JPAHFF7@A3224;3;;9;GR>LR~"
    "O35594:EA52EC24D47172@;D9=;XFIZ8L@D@CE<A:CG=@FHD=DFCCEHBGC;``L_~"
    "pssrtvutrussuqwsrrxxvsxxxvwvxytrwuxxotprququsustosrtrrttpuruurrt"
    "~~UVU}~~~Z~~~~txmq~~~tzrrszy~~r~V^UZ~c`z{``ZX~~Yq~~~~~~~~~~~~~~~",
    // 0x59
    "~~~~~~~~~Q5~~_~~~~~~~~~~~~~~~~~~)Y<_a_~CP@LI5<8C@A38IIDHGGFABGH~"
    "L5@BB;EAE8D@;=<.4@64:DB12C9}GI~:OAIGI>J8HBHED76=FGICC@GCG@E~ZR~~"
    "qutsvwwvswttwsxutsyzxtyyyxxwy{usyvyzqurtsvswtvtuqusvtsuvrwsvwssu"
    "~~jHWte~~X~~~~byos~~~u|sWt{z~~s~XiYe~_{|}~b^X~~Zr~~~~~~~~~~~~~~~",
    // 0x5a
    "~~~~~~~~~RB~~{~~~~~~~~~~~~~j~~~~=~Av[x~KWHOBGFLD>;69FHFGGI[UQLr~"
    "L7>3=1;1:9<GD@A=B8E/7;9-.DCV^E~>^;FFF=<;:5B=718@4HG>@B7AE7@|{|~~"
    "orrqsutsqtrrtpvrqqwwurwwwuvuwxsqvtwwnsoqptptrtrsnrqsqqssotqttqqs"
    "~~ZIN[~~~R~~S~swlp~~~syqXryx~~q~fjYU}x_yz}w{[~~Wp~~~~~~~~~~~~~~~",
    // 0x5b
    "~~~~~~~~~O0~~v~~~~~~~~~~~~~a~~~~.C<3A>I9BoGA:0@J259@:EAE<D9O9<XV"
    "H:>;<=@AE<BC@=;<<O>:;FBEHFL25-==1:A=@B>DL:IA=A:;>MA;BFFIKHCGMU~~"
    "immlnoonlommokqmllqrpmrrrpqprsmlqorrimjlkokomnmmimknllmnjoloolln"
    "~~IORR~~f{Y~}~FP@Kx]~OUlVUts~~k~FHFIKBEKHAQPQY~wM~~~~~~~~~~~~~~~",
    // 0x5c
    "~~~~~~~~~R3~~h~~~~~~~~~~~~~~~~~~9W4Q=E9<7>:II)@5EDMHlllWllDLS[oJ"
    "FMTI]In[]ZutJM=UGIkHXIXVrqQ59HK@BBEBC=*J;gsEJQ0O;w=:A3CE4oHAABS~"
    "lppoqrrqoroprntpootusputtssrtvpotruulpmonrnrpqoplpnqoopqmrorronq"
    "~~Sryy~~~~~~~~qtjn{~~pwo]pvv~~n~WhOY{uwwx{tyx}~`n~~~~~~~~~~~~~~~",
    // 0x5d
    "~~~~~~~~~O*~~a~~~~~~~~~~~~~Z~~~~*U<RDL|>-28A4@4Cgggiiiiiii70@BDH"
    "sUSYO^VadObXTQPUWr_QXlenRN_4>7UNGGDFJFNGKCXU@TNIItRICOUmMl>CFA~~"
    "immlnoonlommokqmllqrpmrrqpqpqsmlqorrimjlkokomnmmimknllmnjoloolln"
    "~~M_ev~Y~{~~}~nYgkx|~ntlXmss~~k~MeGOxYRtuxqRQz~SN~~~~~~~~~~~~~~~",
    // 0x5e
    "~~~~~~~~~@:~~g~~~~~~~~~~~~~U~~~~2C978AI42>cG<37457<@@C878F6FD8DJ"
    "U9@993<>BAB:@<@6=c<<AA=8<ED0.76;C9D:;@=DYAaH<>UC<eF>>D^^:]aR:II~"
    "Y^^]_``_]`^^`[b^]]bca^ccbab`bd^]b`ccY^Z][`[`^_]^Y^[_]]^_Z`]``]]_"
    "~~I`ggytwlp~n~_bW[imr_e]]^dd~~[~PUGEiceefibgfk~h[~~~~~~~~~~~~~~~",
    // 0x5f
    "~~~~~~~~~^A~~r~~~~~~~~~~~~~j~~~~=Y>JSPdE;BLdFOEOB@@;EFFKL[NFITNX"
    "T6:3999;98CC98986L748=9@=LHCNK~.P4526859;6FA86696G70299<@K@UZJ~~"
    "txwvyzzywzwwzv{xwv|}{w|||{{z|~xv|y|}txuwvzvzwywxtxvywvxyuzvyzvvx"
    "~~aSYZ~~p~t~~~RXCLPfPNWHKLP]~~v~FC[~~ht~~~ZYWU~~Q~~~~~~~~~~~~~~~",
    // 0x60
    "~~~~~~~~~W/~~t~~~~~~~~~~~~~c~~~~-N6K>1P9C=FP8<4B:=>@>@@>A@@BDKTW"
    "G<7@@ABDJDE`CDCFBTD8=AJJVPSJG/SB.94686:<><<C=8::;P88:=9:FO@JSPF~"
    "hlkjmnmmjnkknjokkjpqokpppoonprljpmpqhlhkiminkmklhljmkjlminjmmjjl"
    "~~Rcuu~~~y~~|~XXVUwz~lrjjkrq~~j~_SOL[UT[t[XTXX~[i~~~~~~~~~~~~~~~",
    // 0x61
    "~~~~~~~~~X4~~a~~~~~~~~~~~~~w~~~~0^D_Z^hIJFWRC@>JAA@AAAAAAAFMER<["
    "BILGLOO=KROTOOMQQLOHKQL9=TUPKSeAP:534=94<4@8/2-B7D/1/99=@9>gYS~~"
    "{~~}~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~{~|~}~}~~~~~{~}~~}~~|~}~~~}~"
    "~~WBECaXRNOkR~~~g}~~~~~~}~~~~~}~jNS_~~~~~~~~e~~e|~~~~~~~~~~~~~~~",
    // 0x62
    "~~~~~~~~~X<~~~~~~~~~~~~~~~~m~~~~6rC|Wc`CHCRLA=6=::45::;;;:DPLPD`"
    "ADJ@GIG6=LMJLKMNKGLCFFH9@MKTNO~@M0883/9=>08B0462@F48</C><5AWSR~~"
    "uyyxz{{zx{yy{w}yxx}~|y~~~|}|~~yx}{~~uyvxw{w{yzyyuywzxxyzv{x{{xxz"
    "~~Z<FFVQVHVb~~z}sw~~~z~xxy~~~~w~eGS^~di~~fcc_~~_w~~~~~~~~~~~~~~~",
    // 0x63
    "~~~~~~~~~V<~~g~~~~~~~~~~~~~`~~~~5`@YaRUEEBGLB=;<=<88======DNJII^"
    "C=EFHII<@GHJJLJLIJKMJLNDHOKRNS~=O0;6;/<@/3B336;+;G5:16DBG8AYWV~~"
    "x|{z}~}|z~{{~z~{{z~~~{~~~~~~~~|z~}~~x|x{y}y~{}{|x|z}{z|}y~z}}zz|"
    "~~RAGKXVPKNh_~}~vz~~~|~zz{~~~~z~YKPU~~~~~~~ea~~^y~~~~~~~~~~~~~~~",
    // 0x64
    "~~~~~~~~~L7~~Z~~~~~~~~~~~~~c~~~~-T8Q`R]B=@NM<<9C=<;;=======HE=;U"
    "BBE:DDA5<CHIHIIFJIKEJKJ<>OONFIZ9I1;;5+;=;/>@9<>2>I67<6BAD<AQUJa~"
    "x|{z}~}|z~{{~z~{{z~~~{~~~~~~~~|z~}~~x|x{y}y~{}{|x|z}{z|}y~z}}zz|"
    "~~M=DDWRcIVe~h}~ez~~~|^zh{~~~~z~VKLTlchd~~^VZi~Ty~~~~~~~~~~~~~~~",
    // 0x65
    "~~~~~~~~~P7~~Y~~~~~~~~~~~~~f~~~~-U7QXWQD;@QQ<=9;BBBBBBBCBC=EC99V"
    "BGIHHFGJHITNJKLLIMKCHLJJITTLDI~:I583175:B;><36/@8>.02B:<6;AUTJa~"
    "|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~|~}~~~~~~~~~|~~~~~~~}~~~~~~~"
    "~~PEHEbXRPMlV~~mmj~~~~~~f~~~~~~~eQOV~~g~~~md^~~Z~~~~~~~~~~~~~~~~",
    // 0x66
    "~~~~~~~~~P8~~Z~~~~~~~~~~~~~g~~~~-Z@cV[bEC>TL;;6A;:;:;9:;;;BHH6OY"
    "FC:DILKLJ<LKIDFJ@A6CAAAD=A>OMO~AI288833@A-CD4A>/AF3;35ECE;E~TO~~"
    "vyyxz|{zx|yy{w}yyx~~|y~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~N=HHYR]JTf~~z~sf~~~z~xxy~~~~x~XNT[~~f~~~ca]~~dw~~~~~~~~~~~~~~~",
    // 0x67
    "~~~~~~~~~U6~~`~~~~~~~~~~~~~j~~~~.X;]]]VE@AQC:::5HGEKGGJLBICIC;DR"
    "B4@FEBGHI3C<BADJB@AC@>@B=7:NDK~:O2757.A961A@7633=D44:3C=D=@NRJX~"
    "vzzx{||{y|yy|x}zyy~~}y~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xx{"
    "~~K<FGSR_JG~f~{~NU~~~z~xjy~~~~x~[JT[~j~~~~ga^~~aw~~~~~~~~~~~~~~~",
    // 0x68
    "~~~~~~~~~Z9~~a~~~~~~~~~~~~~n~~~~1^9ZZ^KEACTM>B<HCED>DLIMLLDJFCAW"
    "@AEEIHHIJ=HGIEFJEHIFHHKKI=@KKO~<K-899*@A<0AA6>=1=F4</4@>F<CRSN~~"
    "vyyx{|{zx|yy|w}yyx~~|y~~~|}|~~zx}{~~uzvyw{w{y{yzvzxzxxzzw|x{{xxz"
    "~~K:EFLRYIIff~{~sx~~~z~xey~~~~x~^CPZ~~~~~~g~_~~[w~~~~~~~~~~~~~~~",
    // 0x69
    "~~~~~~~~~_8~~s~~~~~~~~~~~~~q~~~~5cFhkhmMTGUOEC@HIILKFNPODPKOIR:T"
    "F<:MGNIQQKCLEHAQNKNMNJNPLHG^OO~EX3525445C@>715+07D5/0@5A<=9~ZY`~"
    "z~~}~~~~}~~~~|~~}}~~~~~~~~~~~~~}~~~~z~{}|~|~~~~~z~|~}}~~{~}~~}}~"
    "~~Z=EB[WPOMkR~~~jj~~~~~}}~~~~~|~dJNe~~~~~~fdh~~f|~~~~~~~~~~~~~~~",
    // 0x6a
    "~~~~~~~~~g:~~{~~~~~~~~~~~~~~~~~~3eDvzj~KOC_D@D>@CDFDCHFFEELPJNRc"
    "<=@CA>EFA9CABBCDD:;D=AD>>86QTP~FR.495-<;;29;::928@:.83<;><=|ST~~"
    "nrrqsttsqtrrtpvrqqvwurwwwuvuwxrqvtwwnsoqptptrtrrnrpsqqssotqttqqs"
    "~~I5=;SMVDO_E~svlp}~~syqqryx~~p~eG`z}wyyz}[{z~~|p~~~~~~~~~~~~~~~",
    // 0x6b
    "~~~~~~~~~T6~~a~~~~~~~~~~~~~n~~~~0V:`VdWG@8MD9@9AFAFICCGAF@EHCFKW"
    ";:D>EA>FD8:>AD>EADACCC<GB>7KLL~2I.;<:.@6:0<96<92:B7454=:>;@XXN~~"
    "svvuxyxwuyvvytzvvu{{yv{{{yzy{}wuzx{|rwsutxtxvxvwrwuwuuwwtyuxxuuw"
    "~~S6AAUMLFC_~~m{pj~~~w}uu]}|~~u~VIS^~|c}~~[d^d~Xt~~~~~~~~~~~~~~~",
    // 0x6c
    "~~~~~~~~~S:~~_~~~~~~~~~~~~~i~~~~2Z<>U]VDADRNAB7<=HGMKQHQHB>IFG@U"
    "@FJCHFIMH9HIEBCFIGCEGBFLE@<RIN~:N.996-6=@-;>0=>1:HB533:AE6=^TP~~"
    "y||{}~~}{~||~z~|{{~~~|~~~~~~~~}{~~~~x}y{z~z~|~|}x|{}{{}}y~{~~{{}"
    "~~O;BHWWZHWe~~}~Pz~~~}~{e|~~~~{~bIOW~~l~i~`i_~~Yz~~~~~~~~~~~~~~~",
    // 0x6d
    "~~~~~~~~~W6~~d~~~~~~~~~~~~~m~~~~1X>YXNWGBCTN9D88GEDLDCLMF;HJGJBW"
    "AFLBEH;PO>FLGI@LIB@IK<8JHD>SIOf<R,4<;,B@=1CA31>11GB8=7BB>:EVWO[~"
    "vzzy{}|{y|zz|x~zyy~~}z~~~}~}~~zy~|~~v{wyx|x|z|z{vzx{yy{{w|y||yy{"
    "~~W:CHXQ[FTcM~{~^x~~~{~yyz~~~~x~_HL[j~gj~~Z~^~~[x~~~~~~~~~~~~~~~",
    // 0x6e
    "~~~~~~~~~R5~~_~~~~~~~~~~~~~h~~~~.X=aPUW=ABVN@97BOELHNOONOPBHDC8T"
    "=FIIMLLNKEDMJECMMCAIMLDOJMDNEK~:N1A4009/@3>9:@72>HC1.6<DG:BYRIh~"
    "z~~|~~~~}~}}~|~~}}~~~}~~~~~~~~~|~~~~z~{}|~|~}~}~z~|~}|~~{~|~~||~"
    "~~R<DJ[VTMWgW~~~x|~~~~~|n}~~~~|~bNO]~~n~~~bkkg~`{~~~~~~~~~~~~~~~",
    // 0x6f
    "~~~~~~~~~_9~~`~~~~~~~~~~~~~h~~~~1[C~]d[KGHVODB=FNQMMRQJPOPEOIPQ["
    "ACJGLKKNNGH@KLMMJLLHLNNLMC>TMS~BV9851<56B:<:3/,74;-43377CB@fZSe~"
    "z}}|~~~~|~}}~{~}}|~~~}~~~~~~~~~|~~~~y~z|{~{~}~}~y~|~||~~{~|~~||~"
    "~~VCGD]VXNIjT~~~c|~~~~~||}~~~~|~fNU]~~h~~j~~g~~d{~~~~~~~~~~~~~~~",
    // 0x70
    "~~~~~~~~~O:~~t~~~~~~~~~~~~~e~~~~4_@QVVVF@>KM>B;DHHDKJLKJIM7FG;;V"
    "EDCCKIGLOAKDEHHBHJJFIHKPF>=NFL~<O.5:8,>=63D=2@>04F/223C@G6DUQK~~"
    "vzyx{||{y|yy|x}zyx~~}y~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xxz"
    "~~U;EEZRNJJc~~{~lx~~~z~xxy~~~~x~]MPX~~~~~j^ZYg~Yw~~~~~~~~~~~~~~~",
    // 0x71
    "~~~~~~~~~L7~~w~~~~~~~~~~~~~~~~~~1N@RvtZEEANC<E9@BDCCCBCBBBJJHKSO"
    "D;>8CADCB0A05CCBA>=BDFDC<B:FJA~<R899;9:;98<<9<;:<:99:);8:<<FQx~~"
    "knnmpqpomqnnqmrnnmssrnsssqrqsuomspstkoknlplpnpnokomommoolqmppmmo"
    "~~S8BA~M~DB~~~pshmz}~oummnut~~m~bETZztuuwysx[{~Zl~~~~~~~~~~~~~~~",
    // 0x72
    "~~~~~~~~~P9v~Z~~~~~~~~~~~~~g~~~i/U<]X_SD=>OO>@:9MKKLNOLOMOBHBA@W"
    ">GMHJJKQOFPMLNMMIPGJIQFOKNILEMf<I/;87,=2B.D::550>H5445;@I6CVOHj~"
    "y}}|~~~~|~}}~{~}||~~~}~~~~~~~~}|~~~~y}z|{~{~}~}}y}{~||}~z~|~~||~"
    "~~R:DGVQYK[ff~~~w{~~~~~|g}~~~~{~_LSY~~~~~~jgb~~b{~~~~~~~~~~~~~~~",
    // 0x73
    "~~~~~~~f~P5~~Y~~~~~~~~~~~~~R~~~~,U8LWKU9><JM;<66IFKFLQIMJO6F@:DS"
    "=CJDLIJONAIEJKKKIOLKMNJPKFAGDG`<J5>7@.>A41D66>=55E92.4:;J:CPOL~~"
    "z~}|~~~~|~}}~|~}}|~~~}~~~~~~~~~|~~~~z~z}{~{~}~}~z~|~}|~~{~|~~||~"
    "~~D>GJYP]LUge~a~p|~~~~~|a}~~~~|~QLCJnfjnd~bZNd~M{~~~~~~~~~~~~~~~",
    // 0x74
    "~~~~~~~~~N8~~[~~~~~~~~~~~~~h~~~~.T:WUYWD=>KO;;9=IDIDNREQGRBBB;=V"
    "BGKFEDGJJAQKFGIKELHCEJNKKEBKDI~9I0A:;.>D//FA;9A15K1535D>A4AYSLi~"
    "z~~}~~~~}~~~~|~~}}~~~~~~~~~~~~~}~~~~z~{}|~|~~~~~z~|~}}~~{~}~~}}~"
    "~~Q<DFWVTLNgkc~~x|~~~~~}h~~k~~|~[KOW~~k~~~b`^k~Z|~~~~~~~~~~~~~~~",
    // 0x75
    "~~~~~~~~~Y8~~b~~~~~~~~~~~~~m~~~~4dB~~[bHRGONAG9EAGFFLOGPGLJQCUU^"
    "DEMBJGMNO;LHEHJLKMMOJKOOH@8^SP~Hh3065177@4A902/=4E///>>><A@iW]]~"
    "vzzy{}|{y|zz|x~zyy~~}z~~~}~}~~zy~|~~v{wyx|x|z|z{vzx{yy{{w|y||yy{"
    "~~S@CCXTRKTcT~{~tx~~~{~yyz~~~~x~_HSX~~~~~~[g]~~_x~~~~~~~~~~~~~~~",
    // 0x76
    "~~~~~~~~~R<~~~~~~~~~~~~~~~~e~~~~5kAyPX~FFERHA=>9B=CECCDGAGMOKI>V"
    "ABH;DHJJJ;K<CIHIHFHFHKHKD;9ICL~@X,447*<<A,A@<6;3@D:;>9@@C<AUQ^~~"
    "rvutwxxwuxuuxtyvutz{yuzzzyyxz|vtzwz{rvsutxtxuwuvrvtwutvwsxtwxttv"
    "~~Q7ADVSZGSb~~wzpt~~~v}ttu|{~~t~^GW_~{|}~~z~c~~`s~~~~~~~~~~~~~~~",
    // 0x77
    "~~~~~~~~~W;~~e~~~~~~~~~~~~~~~~~~2^>aba~E=FZB@C2ACHEEEFGH@IKMHEN_"
    "C2<@C>EFA=E;C>EDBBEBCCFFB=<PIQ~:N.99:1>52-A9:@62<C66>:@/B:BTPT~~"
    "ruutwxwvtxuuxsyuutzzxuzzzxyxz|vtywz{qvrtswswuwuvqutvttvvrxtwwttv"
    "~~S:EEVMTFQ~~~vzot~~~v|ttu|{~~t~^DUb~{||~~Y]]~~_s~~~~~~~~~~~~~~~",
    // 0x78
    "~~~~~~~~~T<~~o~~~~~~~~~~~~~f~~~~3^;NG@PF=:MA:86>2667878877@FBCKX"
    "@888888IHB;FE;ABDEGFECHDFGFNKEa<K396949@:3C=75A;2BA10=:=<=;NLF~~"
    "quutvwwvtwtuwsyuttyzxuzyyxxwy{utywzzqurtswswuvtuqusvttuvrwtwwtsv"
    "~~R=IHWRVKU~~~vbos~~~u|tsu{Q~~s~MGQT~z|e}~y_Z~~Vs~~~~~~~~~~~~~~~",
    // 0x79
    "~~~~~~~~~N5~~V~~~~~~~~~~~~~c~~~~+R8WaXSC<@OJ;=8BHEJJ@FLLGF=FAB9T"
    "<<4BFDGIH9BE@BADCGDCECEE@;7K@H~:G17896=;>7@<8755-E635<A:D@=QMK~~"
    "swvuxyyxvyvvyuzwvu{|zv{{{zzy{}wu{x||swtvuyuyvxvwswuxvuwxtyuxyuuw"
    "~~O:DAUO[ET~~~x{qu~~~w~udv}|~~u~ZIOU~|~~~~{ZX~~]t~~~~~~~~~~~~~~~",
    // 0x7a
    "~~~~~~~~~g8~~{~~~~~~~~~~~~~~~~~~1]ATSZ^EC@_G>F=>DBADCFEGEFLPHLOX"
    ";<A=B<DGC3CB;6CCDBBDDBCF8<5UIJ~@P/753-<:7/<:6:84;@<8:7;<>:9[M_X~"
    "orrqsutsqtrrtpvrqqwwurwwwuvuwxsqvtwwnsoqptptrtrsnrqsqqssotqttqqs"
    "~~P7<@TKRDR_V~swlp~~~syq_ryx~~q~fIU_~xyyz}w{z~~|p~~~~~~~~~~~~~~~",
    // 0x7b
    "~~~~~~~~~B&~~t~~~~~~~~~~~~~`~~~~/GAo6Iz;LWIALCBN=<CGMWghShMPJRTW"
    "B>@B=A><H@SCCDC><LA=;DAm<QNE<tH8v<==<@:FC8MG>A<>:L@6<BBGFWFCQ5~~"
    "hlljmnnmknkknjolkkpqokpppoonprljpmqqhlikjnjnkmklhljmkjlminjmnjjm"
    "~~Vnua~~~C~~|~mp^jwz~lsjjkrq~~j~TIOUw[[stwpXsy~vi~~~~~~~~~~~~~~~",
    // 0x7c
    "~~~~~~~~~L:~~v~~~~~~~~~~~~~a~~~~$VBUBSM@AM@NO8CHPGRViiai^OLJL@Q~"
    "sCJSEOKaKEOqKTNTMrFPGHQnLVpG<KFNwHMFHNMHMEpRGIKKGXFDJIJVGLUw3R~~"
    "immlnoonlommokqmllqrpmrrqpqoqsmlqorrimjlkokomnlmimknllmnjoloolln"
    "~~Xbvv~~~{~~}~nq]kx|~ntllmss~~k~`eU]xrttuxqvuz~wk~~~~~~~~~~~~~~~",
    // 0x7d
    "~~~~~~~~~@)~~t~~~~~~~~~~~~~]~~~~-Q3W:rz:E4QG(=;8fffgghWhhh>2:JFR"
    "OR[giejjjUqdUTggOqgPfkUTKmdIBF~FCPSWJSUJWMokVKPdOUdScUWlKkQ9T<K~"
    "hlljmnnmknkknjolkkpqokqppoonprljpmqqhlikjnjnkmklhljmkjlminjmnjjm"
    "~~Onuu~~~y~~|~Xpfjwz~lsjUkrq~~j~XcJOwWsstwpusy~Wi~~~~~~~~~~~~~~~",
    // 0x7e
    "~~~~~~~~~B:~~h~~~~~~~~~~~~~V~~~~*p5b>Cn3<;DiU[J3=CIKZIZZZZEG__Er"
    "eU]E[W]K]Gdc[GBKCdDBXKK`a`bg8Cw:i855>;KZCU9958AAKf>7QG8C`NbihD(~"
    "Z__^`aa`^a^_a]c_^^cdb_dccbbace_^caddZ_[^]a]a_`^_Z_]`^^_`[a^aa^]`"
    "~~KShhzuxmq~o~`cX]jns_f^]_ee~~]~JVFIjdffgjcKgl~i]~~~~~~~~~~~~~~~",
    // 0x7f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0x80
    "~~~~~~~~~e8~~~~~~~~~~~~~~~~~~~~~2^T}~Y~SPKf~GIFSsttu^uuvvuHSLVT`"
    "~pp_krwaf]p}whfhx~tdnj{e|n}~~W~R~SSXRUSQTRVNPQMSTaNPSTXJ]TW~~~~~"
    "8:;F8;@FGB@3:.EC8>BE99>F@7=:9<:DE9QECGEDOFF@78@7B:<FWU<:6C3;;<:G"
    "~~UIVQaQ~LT~~~8>/6EHR5FxKRR`~~>~.3>KHACIEJBC@H~8C~~~~~~~~~~~~~~~",
    // 0x81
    "~~~~~~~~~f3~~~~~~~~~~~~~~~~~~~~~.XMybM~QII{fAI@SZWe_qbqrb[DMHVOY"
    "|YaX`WtUaVQZWRSZX{WWS[Z^_XSV{V~OZLIGGMKKJGHGCF@KJVCEDILKTHL~~n~~"
    "EHEL@KIIKKAA@DFAMJREAAJ=O;HBGGMAHMJEIKA=CGA>CI<=FMGKJKNJ@JMQKK<E"
    "~~NBFGZK~FI~~~3900EB~:Ht57CA~~t~(4FCF@BDCG=GCC~H@~~~~~~~~~~~~~~~",
    // 0x82
    "~~~~~~~~~c1~~~~~~~~~~~~~~~~~~~~~.UNy`S~RMGe~BCASU[`qqrqrrrDPJYLY"
    "|^j_fo[[[a^mfaZXX{g]_Yebxwp_{V~UZFQOOORNLJTIQPJFQWQQMIVTYMS~~~~~"
    "NHHMLMMPIGB@AKNMMN=BMTOzCJMPMRROJCFE=TGGCGEK@GLADGHDEGMAD@@DLJMD"
    "~~UFJL~MkII~_~FE-2A@~3BE8:DC~~.~*1CCFB@BDE>MLP~5>~~~~~~~~~~~~~~~",
    // 0x83
    "~~~~~~~~~`;~~o~~~~~~~~~~~~~~~~~~5`Rz~a~YWOo^FQESqhfsssssssLVJaXZ"
    "}il^tpmvfq|{omeTf|rdjvqxyfnZ}X~W~VTQPUUQXPWVPNKVSWJONNUWUWT~~~~~"
    "FCwCNFHF@DLQJMKD069727<81;6565<B4388;<><8<:;<>:@BUW>UQMQLLUS=CUx"
    "~~VMUYYUPQYc~~5723FN~>Iv><OB~~2~15@CDDCDFI@MKR~M>~~~~~~~~~~~~~~~",
    // 0x84
    "~~~~~~~~~^8~~}~~~~~~~~~~~~~~~~~~1aOc|Z~VILy~DVEToYYdpppqdpNVQ[Ee"
    "{cj`bjcbYZi^]]VaczXZ]dvvdicXzU~E~QTLQUQNRSUQOOFRRVOGORURWPO~a~~~"
    "7><7@:;:=8A68@;=<=6AAAA@@A>A>ABBA;BB>B@AACAABCAC=>ABAMHPFKNROJOM"
    "~~OHNJ~N~IN~~~/869INZ9Is11;5~~3~/18>@9:==@=>:B~F:~~~~~~~~~~~~~~~",
    // 0x85
    "~~~~~~~~~g7~~|~~~~~~~~~~~~~~~~~~0]Ow{y~OVKx}BGAUm[[ooooopoHUO]S]"
    "yjcejllg^axwWl_cly_fdruuvdw`yK~Q]SSDKQTOVSRODSPWQzONNQWRYTO}|S~~"
    "SGN=KILKFHM8K@PJILNJPHLQ>GLTGPQQQ29DM5A8B8@D=B8CG>D9G6CEBKKNHQHL"
    "~~PMNK]X~SN~F~6535B@~=Gr02=5~~A~+09EG;>@AB=;DI~G8~~~~~~~~~~~~~~~",
    // 0x86
    "~~~~~~~~~w1~~|~~~~~~~~~~~~~~~~~~/`Pw{W~ZLIy~CAAVcncocoopppFOJtsT"
    "z`lc_icr^nynicUbmy^id`umvuwWyZ~NdL_fVPX[aTVWV_]O^{WV[JZntsX~|E~~"
    "pRIMRCTKOKJJBCNQAJ;I<JJGIFHLHSMHLILPNKIJ9KI6HLL7KJIHLIG<@LCL7KLL"
    "~~YdMR~~~~V~W~8=46GEU9Fr./33~~1~,0BAC>@ABA;E>M~K:~~~~~~~~~~~~~~~",
    // 0x87
    "~~~~~~~~~x4~~}~~~~~~~~~~~~~~~~~~-YPx|d~UOHTZ@I@QoooppppqqqFLOeOV"
    "{ZgpYUssbVzxrtclnzlcosvvZvxazT~KbGRMODQSHERPORHOOXRPMIRVWSP~}~~~"
    "KNILOQGPRDJN<CLEULLYOLOMGLQQNKYKMCPJLP@A>B>C>CADAA=>BAGA>@:DDDDC"
    "~~SIKK~U~P]~Y~8<38FB~FOs77BB~~.~(4:C;9=CBE=LKK~L;~~~~~~~~~~~~~~~",
    // 0x88
    "~~~~~~~~~Y6~~~~~~~~~~~~~~~~~~~~~3_PzgW~XVL`~DPDTYTUcrrrsfsEPK`MS"
    "}mg`gZg_^_|zc`bf^o^f[gxxyxc~|W~RgRTWWSXQWSTSURTOVSRPOQZW^UV~~~~~"
    ">EBCD=AG>@44@5:L=BDHDEA@7B<6;6;HGGFDEEMK9946>1:L>;:7=1@FCJI@K8;J"
    "~~^NXP~d~PZn~~BE68GG]RMu1299~~8~.5M>GC@@BF>9>E~DA~~~~~~~~~~~~~~~",
    // 0x89
    "~~~~~~~~~v8~~|~~~~~~~~~~~~~~~~~~3ZOw{Y~bKLb~FSDTn_cooooppoDWMbWa"
    "z]gfqibWaYy^W[VndyWU`ZUuvtw|yX~U}LTRVLTVWJTZUSPRRVRPNQTWYVV}|l~~"
    ";DH>H:H@AMDDF=QNHIGBIIKMCFGDHHKM876473;DFC8;=EEC:653A16GG<A;>;B@"
    "~~NKOR]Z~OT]@~8::@LMY=Ur54>F~~1~-1;@B9<=<=;GD@~G=~~~~~~~~~~~~~~~",
    // 0x8a
    "~~~~~~~~~g7~~~~~~~~~~~~~~~~~~~~~3~Ug~j~^UN{cFQGspcbrrrrrrrKRKvv~"
    "|ftrsXcutp{zsuUqu{^lpuwwxwy~|d~U~QspcSr_rOzub_jVr}onkVvvwue~~~~~"
    "GGFEGKKOJOIIKKWTB@368->FGIL,JGGF3<<A98@L@@:7D49QLILAI<HLAEMCJHJR"
    "~~Xf~~~~~Y~~U~DE;;KN[CXu34<A~~;~//8CHA>EDF>LCN~G>~~~~~~~~~~~~~~~",
    // 0x8b
    "~~~~~~~~~S5~~~~~~~~~~~~~~~~~~~~~0YNy}R~OKH{ZDEDTphbrrrrZrrGRHUQP"
    "|etrsotucp{zsuqqd{qbduwwxwy~|S~VSKMMMKLENINJMNHLKQLLLKQMQNN~~~~~"
    "EOLLPJMN7=6;<9@LCJFDJ:II;@<<<8<IGI>J7FII8>L1E5<S;A=9@49IMINVKPON"
    "~~GFLIYRZHR~J~DF57>IIM[uADJE~~:~+,6>E;AB<>=JIQ~F;~~~~~~~~~~~~~~~",
    // 0x8c
    "~~~~~~~~~_2~~|~~~~~~~~~~~~~~~~~~/YL^ZA`]VJ`TDHBN[TWooo[ppoITIXOQ"
    "zX`]XS]^cSd]Z^SVcdk_Z`uudtnZUQdMbLTPNJPNSMVRPLMPM{QHLOQSURR^dXY~"
    "9C86:@=;=983:48M>JB=@BDBGIHIIKMHADA<@=GH=HECEEH>GFCEG@CGFCCFG;<E"
    "~~aHMO~J~HL~`~8957CG~Kzr/178~~4~12B;=7;<=@;A9D~E9~~~~~~~~~~~~~~~",
    // 0x8d
    "~~~~~~~~~b5~~~~~~~~~~~~~~~~~~~~~1aS{~b~YLJh~EHETr_bsssst`gHSJbN`"
    "~ehdgpoelr}W^`Wb^}b[g`yyzye~}V~S~BNMOBPNKBOELMBLMTJLHIOOUJMd~X~~"
    "EFOHFHMK=H=@J=IJ@@B:AB<AFMKTMPOLH>>HFDEMLNLMORIOAPIEQFMINMQLDUOP"
    "~~[GII~T~QO~E~>A9:LP^B~vBEIM~~5~'1/CE=>=BE@LJP~H0~~~~~~~~~~~~~~~",
    // 0x8e
    "~~~~~~~~~u:~~{~~~~~~~~~~~~~~~~~~5fNuyLTZtT_ZDREWlVlnnnnnnnV]PrT~"
    "xapnbkhbpl_vo_]mqwmmlqsstsu{x^~bbW[VO^SWXW_SOPMWVyNJOSVTsYP|{|~~"
    "GLLHADIGGEGDGJJHLIC>PPGPFIKGPxK>/82<7;47736B9@L:HJ<48/79979:9K5;"
    "~~WITO~O~LQ~~~9=88GJTCOq<<@F~~1~409FE>=AAF<GHH~G9~~~~~~~~~~~~~~~",
    // 0x8f
    "~~~~~~~~~V6~~i~~~~~~~~~~~~~~~~~~/^PZ}T~aQOf~EMEXpQSWffqrdVIUN^J`"
    "|XfYsnttfe{ycuqqt{f]p`f^_wy[aO~^~VYWU[ZT]TY]WUSW_]UXZaW[v]y~~~~~"
    "I>1;A>6;:=:=:3A:BCA;8><9<9=;NDZ>MIL<=7JDD=:8IAC7@8B=FQMCDCD33323"
    "~~UQXS~~~~X~~~w_79HO[GQtA@CM~~t~054DE@=A=G>IOV~F2~~~~~~~~~~~~~~~",
    // 0x90
    "~~~~~~~~~b9~~d~~~~~~~~~~~~~~~~~~4_Pz~M~]UO{~ETBOjPPrrrrsfrFQWbF["
    "}]b`_^cbiZ|icdafd|m][hdfywaU|V~L~V^_[Zb[^Z^VY[W`m~]XZS[^wc`~~~~~"
    "NOPMGNDK@FKLD=GKN&ONUKOKHRQJGMLKMQWNRPCMNNKEJLOJLPNMKOMLKOMJNJPO"
    "~~SOVYcU~RY~e~GG8<H~Pw44;<@N~~3~3.JDFBBECJ>A@J~O7~~~~~~~~~~~~~~~",
    // 0x91
    "~~~~~~~~~z=~~~~~~~~~~~~~~~~~~~~~4eMz~]~cYT|~HQHWqqqrrsssmsNWTeT~"
    "}aumtpuuuq|{cvrcu|rrqvxxoxz~|Z~RgMQPPJSSSJSQORMRRdPONMQwd]R~e~~~"
    "LOHH/UGIHGEIIGHI8258H6@BH<;5>;>:L<@@5637219ABD83;89;:CFCA<J=9DS>"
    "~~~JONM~~~_~~~DG8;JQ]SD5@CIL~~7~42CFGDEEBH@GEK~K2~~~~~~~~~~~~~~~",
    // 0x92
    "~~~~~~~~~^6~~z~~~~~~~~~~~~~~~~~~1XJ^yH~L[Kv^FRC[k]admmmnnmEEPVO~"
    "whomdjh[pkhuMZYlpw[YkpWstruzWD~T{UNVVTVQUTuOVNSQPxVQQTXT^TT{z{~~"
    "F==CMD>=HIL5;KMEIEDLMJLPMBNMNPLJNJLJHKJHKPDKLFNJEHKLPNLJIPp>>LLH"
    "~~MJPO~O~HR^~~NO7;}~WQI2;>DH~~4~+(>CB;<A>D9G@H~H/~~~~~~~~~~~~~~~",
    // 0x93
    "~~~~~~~~~_2~~y~~~~~~~~~~~~~~~~~~0TLtxV~[MLv{CMBPkPOa^cegcgIMSqUU"
    "wgolR]ocLVcdRTNlovT`XorUsrtyvO~K{IKHHHKDGICGBECIIQBH>IMHLIJ]yz~~"
    "GGIHKLMC@IGCOBHJKNIJPJQNJLHM=MLJBHKQBF<MJJFKIFKPEJJKHNKLGLKOJLEL"
    "~~KCEERM~FN~~~FN46FJ~CB.D<BI~~1~,+3<I9>BAC9HEJ~G1~~~~~~~~~~~~~~~",
    // 0x94
    "~~~~~~~~~c4~~{~~~~~~~~~~~~~~~~~~.VNvzy~ITHw}BOBSm]ennnnoonEQOUOS"
    "yiqnik_qqhx_pr]nqx`nmqttutv{TT~K}KNOMMNLMNQLMLKMHXMIJOQMYMP|{|~~"
    "BDGH@IEEHFIEDGEFEHDF@BHDECEFEFD>CFDHBEC>6CFF>FEACADBFBCCDAEBGDCG"
    "~~PDOJ~L~DO~7~CS8AMU~IH1@DGM~~5~**:FC<:@@C;<=B~H;~~~~~~~~~~~~~~~",
    // 0x95
    "~~~~~~~~~a2~~~~~~~~~~~~~~~~~~~~~0~My}|~BOK{~EJFRpe`qdrrrrrFQQZRY"
    "|mtqs`tumi{zmuXqc{qqWuwwxwy_|V~VdZbUZ[YcWQ^a]VRY_[Y_^__[^[X~~W~~"
    "GMHJAJFI@IBKBIJIHHIHHHHC<CJJ@JHD@IFHFCGIE<EDKFGH=IGJACEE>JELGKIG"
    "~~_RVQcZ~X~~f~EJAFRZ~KD088;>~~9~',@=F@ACBE>EAC~B5~~~~~~~~~~~~~~~",
    // 0x96
    "~~~~~~~~~Z8~~z~~~~~~~~~~~~~~~~~~1aKtxW~RTQv{FDBYkN[ammmmmUHXNaWZ"
    "whglnjhpoSd^d_Ulhv[]`pWrs^V^wV~N^hYk]gVT]fkZOVM^VxQJZ^Oq^]L{y{~~"
    "DCD@BFD6@<C=BCDA>DC=D@ABG=BHDFEEFFAEBBGI@<DCBE>8<EDG<FBDB>CD>CDE"
    "~~XQf^X~~TX~~~V]14CB~BF2DAJQ~~2~).8@D;=9<C:GGK~;6~~~~~~~~~~~~~~~",
    // 0x97
    "~~~~~~~~~[7~~a~~~~~~~~~~~~~~~~~~0^KtyS~IQHa{BHETkNU[b[Y[]]IVIqN]"
    "whomnjopokvunpllpvll]prrsrt^wN~NaONOKMMKPGDKFKIML^JBFNQRZIP{z{~~"
    "EBCCE@:CACABGEL:8AEFFDEBDDHD@EED<AEDD:EDCADF@BACAGEC<G<DBECDBGCC"
    "~~XHNJPZ~IQ~~~Oa9@IS~rx3pqww~~<~'0E6;8:99>8HIL~A7~~~~~~~~~~~~~~~",
    // 0x98
    "~~~~~~~~~t4~~z~~~~~~~~~~~~~E~~~~-[JYeB]SNGde@E@QfPP]mmmmmmAKMWBR"
    "eTh]gOh]oTbUceUlpvR[MpdrhdhiZLiT{V^WUWYd^WlQ]WYWZ`ZTXc[`eZbeebc~"
    "CCDD@DC=ABD@EIAN>DCCI@QGILKKKCNFENKK<JGIJMBEG>H9MMHLI<JKAHHGIPD8"
    "~~SPXb~~~~~~~~L]26CS~rA/:=@B~~o~.)>BG:@A>B987<~F9~~~~~~~~~~~~~~~",
    // 0x99
    "~~~~~~~~~u4~~{~~~~~~~~~~~~~~~~~~/YMvzJaKVJYVESBR`^mnnnnVonDTOaMX"
    "yMqipSqq`QxWgceTjxfOWXttkav^[U~R}GIDDBKKJ@PCFG@KKM=@@HLQPFIfdf~~"
    "1N1ME@@@IJI@G>@FDLIKGCOwBvOMFSS@MKMJ>SNOBMMNrSDGJPqtMPLQDPJHBFIM"
    "~~GCJHTXSNS~B~GU69FH~s>+EHKN~~B~+.7:D<@>>@;H>H~E:~~~~~~~~~~~~~~~",
    // 0x9a
    "~~~~~~~~~_7~~{~~~~~~~~~~~~~~~~~~0_Lub<_TOJ_bBOCUSVU_nYnnnnHPM`TV"
    "xdRX_a_UpV_UUSSjZwYUdZlstZTS]Z~O_WZVW`TThWTZTWZYTyUNS_lWsqu|{|~~"
    "@NJL2NGHLNKMLNJIMI@K>@=HPJSGHMOJMJK@LMMHH;KEKLBOBHLN>@@MJOOJLKMI"
    "~~M_Se~~~~~~~~FR28MI~sX<A>ED~~p~(+6@@:=;>B;GJK~G4~~~~~~~~~~~~~~~",
    // 0x9b
    "~~~~~~~~~a)~~|~~~~~~~~~~~~~~~~~~1~Ow{c~ZYJx}CKC[c[`oo`ooooFPVhZ~"
    "yjqop^qr_mxccrnnrxcnerdtutv|UU~P}IICJHJIK@FHCHDKINGIHHOINKK}|}~~"
    "FMONFCGKKPsLFOLKEKJNLOILOKWIKPBLHLHIHNpEGIMNMP;WHPGH>MFD@@HJ<NEF"
    "~~RDDF`NUDQ~7~Ic49C>~S@3FNOQ~~q~+,8=H@@CAC=GFL~L4~~~~~~~~~~~~~~~",
    // 0x9c
    "~~~~~~~~~t7~~a~~~~~~~~~~~~~M~~~~/[J[_:Z]MG[`>D@KXekmmmmmmmBMIWIU"
    "_SUZUVfh^WvWTRWUSvQRUp`Ysb]YTQcSiLKOLLLOPOfWJKMSMhMJJNQSRTM{fRj~"
    ";DK@AJLP=8E;C=NKppKMMq<BKtuLKIN@CLRORURN8s=H=GRMBLOKQMrRLUHX=LKr"
    "~~QU]jb~~~~~~~DN3<UM~rC.pqxw~~o~)-8AD=<>@A797=~F7~~~~~~~~~~~~~~~",
    // 0x9d
    "~~~~~~~~~_3~~x~~~~~~~~~~~~~`~~~~-XIa^C`UOBPb>F>R^MMVfkkllkCLIYBQ"
    "aam[[`bg_^usZ[_fbuOT^dgqrpg]UQcNdDPMLHNNMDLNIKGIJ[MNLKPS]UNdbP~~"
    ":PMI4PPG[IPP;P>IIGJJLKLE8JLKHv<@FD@K0EFPKJPqNqPJI;nP4PSP:rnq5@KD"
    "~~~JIJ~P~M~~@~IU3AJQ~pK8Wo^u~~6~/+4@F>=>BC9A<>~C3~~~~~~~~~~~~~~~",
    // 0x9e
    "~~~~~~~~~x<~~~~~~~~~~~~~~~~~~~~~7]O[W>ZcXR[WIIGQX[bqhqqqrqUUJYZ`"
    "_TZZTQWUYX]]UXXXT{RVT_^d[]_XUW^NbHTROPRUVM]YRQSPOaONLQUPW]Ye`^^~"
    "4@;C78E;><9;BE9798;34>:=59299QY5;=8Y.9CBMFFDAEE@DGCEtO199AB98@:G"
    "~~bDUb~~~R~~~~Wi:>I~~v]2tu|{~~H~33IFH=B1;E>NFO~K>~~~~~~~~~~~~~~~",
    // 0x9f
    "~~~~~~~~~z9~~~~~~~~~~~~~~~~~~~~~1`Pz~[mUQKdcEMFXqVVrsssssjJQSaW["
    "}fdrtXucuq|{]vrrv|rrqvxxyxzZ}T~[aCORKDSPQCQJEJOOORLOFHPXTNP~~~~~"
    "C<<B@B:3C=@9<;:+:/1=:=>D=:9@{}XEMURO5<72SF>8KOvRSQSKQUwItNFPSVuL"
    "~~YFBPd[[S[c~~IU9@VQ~wNAaw}}~~u~,6>CDBDDED@LJR~I=~~~~~~~~~~~~~~~",
    // 0xa0
    "~~~~~~~~~e2~~z~~~~~~~~~~~~~~~~~~1NKX^GRPIQfeCOEQPWSSYde[deEVC[SN"
    "xMPSRNULRQSRQNONNwQPLWRR^]^egPjTjAFDEDEFG<JGAB=DEMAB>FFEKGKjg{~~"
    "H<Ip@<GA>ARUXKuPACMHL9vUKuut>MRpQHURE<nqMsJtICqZnFPsCRrND>pT;ppr"
    "~~C=LKXRqIQ~~~DH7>UZ~rx-GJLL~~A~+)IAE@<=BC:B>C~F=~~~~~~~~~~~~~~~",
    // 0xa1
    "~~~~~~~~~l7~~}~~~~~~~~~~~~~~~~~~.[L`{g~TSJy`BGBTnVngpbppppHQIXQ["
    "zkkpe_kse_y`e_^okyojdsuuvuwc`Y~R~=DAA>FCA;C>:@:BEK<=<AACIEB~}~~~"
    "LVtNuTIu=vJt;LXHUDxNEPySdwwM;BBXSNyHOMqP=vrJKXLBGPrUJLPXqBULQsXS"
    "~~`;AB[PaHL]~~HW6=JS~,44=ACI~~r~+,;@I<:B>E<HJK~G=~~~~~~~~~~~~~~~",
    // 0xa2
    "~~~~~~~~~t3~~y~~~~~~~~~~~~~~~~~~0^Jtxw~TPKv{@OBWkkklUmlmmmIU@XYU"
    "wgo_njoogevtnhWcovllkprrsrtdvT~Q{LJIGJHJJBNICE;IKQCFAHKJNHL{y{~~"
    "^JqEMBNQQspLNNKqpHuTNQ]IITtsPDGIQrvvmqTIHLo>pQpOHOoNpMqrQQDrAooQ"
    "~~X>MI~KPHP~~~ru6:FH~4A,6:@D~~=~++9>D<>><<9IKL~G5~~L~~~~~~~~~~~~",
    // 0xa3
    "~~~~~~~~~s6~~y~~~~~~~~~~~~~~~~~~.YJtxY~VPF^{@DATk`cllllmmlHII^Q~"
    "wgnlniooojvtnplUovlakorrs]t^vS~OzFIAIFHGICIHIGB8FJHIFFOIIGIzyz~~"
    "IIQoGErOQNMSDTJLpoOGsIuuQQJMGCIJQMTQMqQpJrnIMNIDMTLTNQqqOFQQDFLq"
    "~~~>IHVR~FY~]~FB7:DJ~5;967EG~~C~(,9=F:=<BD9FEN~E5~~O~~~~~~~~~~~~",
    // 0xa4
    "~~~~~~~~~f9~~~~~~~~~~~~~~~~~~~~~4VRa~b~WRMg~IO@XSffuuuuvvuHULeRa"
    "~fxawrxxxf~}wypuj~uumn{{|{}g~W~]~QNNNPPLMKPMHKEPNREIDPNORKP~~~~~"
    "M=8DK:=;A=CEDES<CCQAD3<8AB:=9<A8@:><5<8;3D6:8<662A4>D6::48@D;@14"
    "~~XFVN~]~Y~~~~IWCHf~~>9;BEKH~~E~.6RBLGFFGJBCBC~:9~~~~~~~~~~~~~~~",
    // 0xa5
    "~~~~~~~~~m7~~~~~~~~~~~~~~~~~~~~~4hOy}c~`TQb~EIIRopoqqqqqrqFTQuRb"
    "{dsqrnsbsozbrtqpt{ppotvwxvy~{Z~X~JLHEKMJMLNJEKFOKOEGFLKOOLOb~V~~"
    "1469><<07=U3=.SOA>@=J<9GFSHMQNNRFFF>:77>IKJKIHHHNN:E4MRHJMRO<LQ>"
    "~~iGPO~b~T~~~~OP>AJQ~36>CD|{~~t~-/>FC=@A>F>LDD~H5~~V~~~~~~~~~~~~",
    // 0xa6
    "~~~~~~~~~a>~~~~~~~~~~~~~~~~~~~~~7~P|g[~TSQ`lHKJ^_cettttuuuQZS[Rg"
    "~owtpqwwwe~|vxetw~tosdzz{p|^]M~m~PSXRTIMUQTOMQJRTVIMFURVSVV~~`~~"
    "W><GF;<9G=GFKTW=GVW>I3<:EC:::ED7C;C=4;:<3W6<3;561F5FRL;;59PL<C/2"
    "~~nI__~~~~~~~~V]LI~~~AK9<<H;~~2~.7ICG@HFEIBOOT~K4~~~~~~~~~~~~~~~",
    // 0xa7
    "~~~~~~~~~y/~~~~~~~~~~~~~~~~~~~~~2aOz~}gVSM{~FRF^qiqrrrrssrMUJU^V"
    "}iurtouuuq|ztvr[u|rrquxxyxz~|`~Qc<NNNFOMMEOMKJIHMPMOMIPOOMO~~~~~"
    "76=>DQH0=KQ6@.ADL5FLDHEBDEDE>CI7HIJCJRGILOQNPSSO5AURUPRRJRIEPTRO"
    "~~X=HM~`~O`~c~LN@JVT~BH40.89~L3~07G=G>CBCIAMKN~K5~~P~~~~~~~~~~~~",
    // 0xa8
    "~~~~~~~~~c7~~~~~~~~~~~~~~~~~~~~~0bO{~^~ORH}hCJGUhrressstttIQP[T]"
    "abv[upvdh_}{uwssv}ssfvyhRV{~}Y~S[MMJIQPJPLMLEKENIODEINPRPPR~~~~~"
    "KM9[V>=<;ABDaTOFCvXEF6=:BA<F:EH9E;E<9D9C8X:<<>:D6D6UZ9MV78UP:[48"
    "~~_ERR~W~MT~J~]|BEZa~CF367A:~~0~*3AADA@>BB@EEC~H3~~~~~~~~~~~~~~~",
    // 0xa9
    "~~~~~~~~~w3~~|~~~~~~~~~~~~~~~~~~0WLw{[~ZVHX~CCATn^bbooopppJUAf``"
    "zjrokmrrrnygqsooryoonruuvuw|aU~O~BECCCFBDBFABA=CCI><@CEFH;F~|~~~"
    "299QWQL45vs5==wQOTxyGNTLTWMJ>zLEWuOSYTACCCDDBBDC65BB>NLNOLBONSrM"
    "~~U<HFVPaGJ~~~ua8:GB~6F135:7~O3~30<@B=DB@I;:BA~F.~~~~~~~~~~~~~~~",
    // 0xaa
    "~~~~~~~~~h5~~~~~~~~~~~~~~~~~~~~~4hQ{e^~VSJ}~GLF^rrrsssstt]MTOhX]"
    "~acmudvavgo{uwfse}gdjcydhy{_}a~TbQQPMKRPQQOMNK@QPWILKPQORLO~~~~~"
    "XD6GS<>A@BEHNF{AIEMA>6>:CH=>;D3:C;E=7<;>5H8=:>784S8=V6<@8<QKGG27"
    "~~dFWN~X~RY~Y~y|YY~U~AD545@;~~3~+1PALACEFE@QSP~K8~~~~~~~~~~~~~~~",
    // 0xab
    "~~~~~~~~~`/~~|~~~~~~~~~~~~~~~~~~/aKXZ:TUUM`YCHDNZ]bjhooppoMSLUSa"
    "c^_W^U^aaZedQ[W_VlbYWhkZ_kiTSU^R_HEEEGJFDHBDDD@IFP>@@HGBMKIacY]~"
    "249>A@v1BCT2C0QOCPKQDPMNAKTNxTWRDMPRPKKNONWWZSPEG==EEFDGDPWuQTFT"
    "~~GAEE~O~IL~R~XZGG`Q~3=T:<CF~~7~--I;F<@B<C<GCL~H8~~~~~~~~~~~~~~~",
    // 0xac
    "~~~~~~~~~f<~~~~~~~~~~~~~~~~~~~~~3oOZ}f~LUP{~HKGVp`brrrrrfrOTO_MW"
    "|m[rWotutp{zs__qV{jqpawwxwfW|^~UbMLPOPONQPNLMLFIPTMKLOSQURR~~~~~"
    "V;>EI;>:D=EDxtR<CRzCE3>;C>;=@EC:A;B:5;8<5x6>5>8:2V:=IF;=69RU=W22"
    "~~VDQQ^X~MU~~~:<Pt~W~7Gu78A=~~2~,2FFBCDHBI>@>D~M:~~Z~~~~~~~~~~~~",
    // 0xad
    "~~~~~~~~~`4~~}~~~~~~~~~~~~~~~~~~0fOx|d~SUNy~CHB^dnnppdpaqpISN]Mf"
    "zkrYqmrsrnyxqsposzoodsuuwuxlzR~Z~BF=BDHCHGE@AA=DDMD>@GCGKKH~}S~~"
    ";5;=OwW5ADt9A0UtAQRXHMO:ARRwXPU8xUGACMDMVNVRWZTDE<EEDEIDHEDEFFDC"
    "~~U;IGaPaHN~~~79<@~V~9Fs7;CF~~5~++MAF<@@BA<DDJ~J9~~~~~~~~~~~~~~~",
    // 0xae
    "~~~~~~~~~c9~~~~~~~~~~~~~~~~~~~~~3ZOz~f~XSO{~ENFZppcrrfrZrrJWU_O]"
    "|mtesot_tpnzsiqqu{l^fanfcwy~|Y~T_QLQNPMOOQLEJKAPMVGGHQMQTON~~~~~"
    "CFH@E;>;@;@DCD<@AF>AA2GDE>7G@G@4EEF:3FEG:83HGD576768<6@@>>EFFF73"
    "~~^GTM~QYN`~~~>;IUR~~>Eu9=EE~~6~+2JAE=@DDB>PHP~J6~~W~~~~~~~~~~~~",
    // 0xaf
    "~~~~~~~~~m3~~~~~~~~~~~~~~~~~~~~~/`My}T~YSJj~DJBR]`beeiqqbqHNH__P"
    "nbsqlhdmsdzbhtdptmklhbwemeyT{W~UeNPNMPQPPPOOPNIRNTLMIQMRRPO~~~~~"
    "=1>tGP:;5Q=<C.TEtTOzCNVJzxyQzONPyYMVqJHQONbGLMMI^^ZvNSYKDGPHMtKR"
    "~~REQNZY~QP~P~7;8;=M~5Dt32<6~~7~+2:>@;<>=D>OJR~G2~~~~~~~~~~~~~~~",
    // 0xb0
    "~~~~~~~~~^3~~m~~~~~~~~~~~~~~~~~~/`Q}~_~PRJb[DEEStVVuuuuvvuFRJ^LZ"
    "~cxgwr[[xgpd`[]u`~b`lx{{|fY[fS~KkKVZUTTSTKWUQTNOXaKJRHMzWX]~fj~~"
    "CF7GJ@DDFEHHKIEDIFDHE7F<FG:I@JI:F;IB9E9C7O8D=D8:7G8EO9AA:CPVCN75"
    "~~_OXQS~~^b~f~HJ-0=GJ;L@>CIF~~4~*9BFLBDGFJBBDI~K<~~~~~~~~~~~~~~~",
    // 0xb1
    "~~~~~~~~~f4~~n~~~~~~~~~~~~~~~~~~0]Ni}|~PQLzaDPBSpppqqqqrrqGPI_Ki"
    "tjsqsntttp{ysuqZt{mqftwwxby]fT~RcGLHJLLMMKMGBE@IIGAFJLKNNHE~~~~~"
    ":0<BFO97<Q;9C0QN]YV{TDERSySQVVLPGDVVGW_SccLxHVVQEOVANtRVQVLGVLVV"
    "~~VDDG]~~LV~Lb2316DGU=D>22:4~~t~,2>EH@@ECD=LFI~H4~~~~~~~~~~~~~~~",
    // 0xb2
    "~~~~~~~~~]7~~~~~~~~~~~~~~~~~~~~~1bP{~}cPTK|aEIE^rXVsjsjttsERJwR]"
    "}nustpu]vq|{uvsrv}rsqvyyzx{b}U~WcMFMFOOLPJOMJIFNKSFJIOOLPNO~~~~~"
    "LR9EI<@BBDFGDuCGFvAFF7D7EF=GAHG<C:F>7B6C5Q:B;D:86G5;K7@>7=UPEC63"
    "~~~ETI~W~LYd~~>D16JK~:<=:;C>~~v~)4OKJ@EDFI>MMQ~N6~~~~~~~~~~~~~~~",
    // 0xb3
    "~~~~~~~~~^5~~}~~~~~~~~~~~~~~~~~~1^Nx|{~[SLz~BKC]o]ZapppqqpGUEaZ_"
    "{adplmsssPzxdeTpszpposvvwax}zS~SmIGHCIHDJFJECD9FFLBBFJIDLII~}~~~"
    "<2=BAw49@P:<A0xuYTyIU;DUyxUSP{SPADATUODDBFECEEEEFZRMBDCvEwX1BRSU"
    "~~W=JGZSbIPj~~6;04A=Z=HE24A8~~s~//9;G@@E@D<JLM~F5~~R~~~~~~~~~~~~",
    // 0xb4
    "~~~~~~~~~]7~~~~~~~~~~~~~~~~~~~~~0~Oz~`~SOK|~DPEVfTSfrrrsZrKUMcI~"
    "}murtiuuuq|zovrcg|rrquxxyxz~cZ~W~QQNNQNPNNPPLMEPQTENLPPNSPG~~~~~"
    "KW9GN=AADAEEGF@DDWBFG2E>E<:D=H@7D>B:5A>@3R6A>@764655C7=;8;Z>=:52"
    "~~YETMWQ~NT~~~8>/5CF]8JD9:B@~~u~/9HKL@BEHJ>=>D~K8~~O~~~~~~~~~~~~",
    // 0xb5
    "~~~~~~~~~g3~~~~~~~~~~~~~~~~~~~~~1[Rz~g~cWOc~EKEUqjcgjjssssGTJfOW"
    "}numtppquq|{nqrov|orqvxxyxz]}W~VhQRROHQQPKRRPPLONROPLPTTSTP~~W~~"
    ":4>==@99C>=;E.>>D[{>>>@GX>>=>[R>G=>@Q>LXWTQQH_N;UJZXZSRGtUHFEHHF"
    "~~^HRN_a~Q^~w~46/1GLU5Fv<<EC~~u~,.IGNGIIJL@>BK~N:~~~~~~~~~~~~~~~",
    // 0xb6
    "~~~~~~~~~e6~~~~~~~~~~~~~~~~~~~~~3~Oy}_~YYNz~ERE[eSShqqqqrqMVHMK_"
    "{iZirhsts^zyZZqpm{pp`tvvxvy~{R~U^LJMHJJGKLKECACLIM>CFMFMOIF~~~~~"
    "BT=EG9B=B@D@EGUXU@FEACEzRI3C7FFA@F8EEDa8C<E:E3B6@1J@5E8A3>22P5UQ"
    "~~QBNN~_~SW~~~=B49DF~2<t=AEH~~t~/.@HC>=BBC<MML~E;~~~~~~~~~~~~~~~",
    // 0xb7
    "~~~~~~~~~`;~~b~~~~~~~~~~~~~~~~~~1ZLi|[~PaHX~CODT`Z_dpppqXpFTOXQh"
    "{ksprmssbezxrlppszhpdsvvwvx]zU~Z~ITKSIROQESQIOOOORRRMOURSRP~}~~~"
    "2<=369@EUa/RNUS27B073a<yA78C8:DE[MTLqDHPCLUMIvNGPJ@I@UuBBVUKKSTu"
    "~~UGLWba~RY~~~8706EEZ:G4:=DD~~s~/4=@H<CG=G<MLO~G9~~X~~~~~~~~~~~~",
    // 0xb8
    "~~~~~~~~~l6~~i~~~~~~~~~~~~~~~~~~2_R|ei~ZULidGHFTsYZktttuutFSIaLY"
    "~hvtvqwwwb~|vettwittswmz{z|~~S~W~WR]PTWLVURLLQNVSUFPNWOXWJZ~~~j~"
    "B6;E;EH8;E<@D<G1FHHB89@;D7:;BH<@D796G8F:DE9;H5EH:85>:9C==<CJWOTL"
    "~~VL~~~~~~Z~S~<D/1DIQ95:BDIL~~w~,5DEJ@FGHD>B=J~J<~~~~~~~~~~~~~~~",
    // 0xb9
    "~~~~~~~~~c5~~|~~~~~~~~~~~~~~~~~~/[Mw{H~FVOb~BLBXnnnooooppoGUIVH_"
    "zjkoplrrr`ywqsonryZomcuuvtw|bK~XeJEKJKIIKJKLIIDJJRFFHLMKQIL}|}~~"
    "25:95AC:12B@8CDOPTxxNHMYBLQARP`HJPL>M`NTQQJSLATPPUKHJrHTKMrQKGEL"
    "~~YAPKZP~HTg>~1525DI~8Hr56>>~~r~+5<=H>@B=D9IBG~C6~~~~~~~~~~~~~~~",
    // 0xba
    "~~~~~~~~~`6~~~~~~~~~~~~~~~~~~~~~3^Qz~b~XUM|~GFFZ_bdsssssssHZM`]k"
    "}nustpuvug|{]vrrv|rrqvxxycz`}X~V~KGIGLMKMJLKHGENKRIGHMLNQNM~~~~~"
    "T4AO=JD8>R8LJ9IFHSNJ2:A3S493BD:BU7A=N5B8SN9<O6=D273A97E@=9H9C<TF"
    "~~WBLJaSaKU~Z~6;04GB~9Gv:=DD~~u~21JEG>@@DD>PKR~I>~~~~~~~~~~~~~~~",
    // 0xbb
    "~~~~~~~~~`/~~}~~~~~~~~~~~~~~~~~~1^B_lGal[K_fBIBYd^_ppXppXpDSF`KY"
    "z_rddWrbeilibaabeyjdfgiii_lf]XmVlFKMGJNJMKPKEKEJHMCHFLKOOIMfibc~"
    "/66><GBC88A>A9HGQCMFRHDHDCQFA>EDOILA@<fGGHOJMHQINHPILN:HRFCFQIWL"
    "~~UDLKaO~LN~~~3<+0>A~9IsHKHz~~r~023BE>CBCD<FHL~N5~~~~~~~~~~~~~~~",
    // 0xbc
    "~~~~~~~~~[7~~|~~~~~~~~~~~~~~~~~~/cBw{Y~SPEy~AOAQnOPoXoopppFQKtD`"
    "zZrcqlmmrnywmmYlryYonruuvuwdyS~S~@FEEAIFCAJBAC>FEH<CCFIHMDE~|}~~"
    "EJKJRNPuA@B-88R:PRxJICIOKM8CSPTHFPHRQPLTULOLP]sGNNWQKLWK>WEMJPWT"
    "~~T;GDZPWOO~`~1;-5;BS:E7B@HE~~r~/139A<@>;F:==G~H4~~~~~~~~~~~~~~~",
    // 0xbd
    "~~~~~~~~~i5~~~~~~~~~~~~~~~~~~~~~1`Ez~}~ZWLa~EDGWqqqrssssssIXIbX`"
    "}aZstiuvnZ|ctpckp|omqvoxyhz~}Z~ZaBNKJJPKOMMNGJLMNULKKMQPQMP~~W~~"
    ":;4v:=@BNACLEAI=<5M7;<4{7A;@BC@>2<57@I3><KIyLYBIOB4P2OXLtJ5I7HK="
    "~~VFRLaa~QZ~~~5:-2EF]8FvDCNT~~u~665IFDEEGK@GFL~L9~~~~~~~~~~~~~~~",
    // 0xbe
    "~~~~~~~~~c4~~k~~~~~~~~~~~~~~~~~~/`Ez~Y~VOJ`~CECXq[qs[jaj^eHQFjZR"
    "}W]X``uZZ[]{ebceT]r]VYeU]xzZ}Z~SfDKMJCNMNBMIKLFJLSKLMHLRSIN~g~h~"
    "DSwQICBxQ[PFFPDc=E:EAGL@Q@JGGHG=G=|>@D@T>>EAX:JJK76=JBE;ITKOHTLR"
    "~~SEHG~QaV[~w~@E.1BN~6F=79A;~Su~(57=J=ACDK@OKQ~N:~~~~~~~~~~~~~~~",
    // 0xbf
    "~~~~~~~~~x6~~}~~~~~~~~~~~~~~~~~~.WCx|a~NOGU~BGARoZVppqqqqqANKXNP"
    "{dgebbsssg^yrliki`ipktvvwvx}zT~U`YXQZVYWVX^ZVRMYP^WTKN[W^YZ~}~~~"
    "NLLJMDSINNOVYXPXLLRzGXsKNIVFNGNMLDzVUVQRsUMHtSHUHQVvOQVPrPsJQENv"
    "~~jKbR~W~ST~a~3213GHZ3@7FNQz~~s~';5BBA>:AD<KIP~K8~~~~~~~~~~~~~~~",
    // 0xc0
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xc1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xc2
    "~~~~~~~~~i[~~o~~~~~~~~~~~~~~~~~~Twcimluihhkpbc`c```abbbbbbfkffey"
    "l]dac_ded`kjceaaekaa`egghginln}dp]b``[bbb]ie_a^^bm^^]affgeipnp}~"
    "bffeghhgeheehdifeejkifkjjiihjlfe)EQk<fcHH8N*J<CfEJAQHR</cKH*JJJD"
    "~~vhoo~|~tx~v~gj`dqtzfmedell~~d~X^hnqkmmnqjons~pd~~~~~~~~~~~~~~~",
    // 0xc3
    "~~~~~~~~~wj~~|~~~~~~~~~~~~~~~~~~c~qw{z~wvvy~pqnqnnnoooopppsytts~"
    "zjroqmrrrnywqsooryoonruuvuw|y|~r~jpnnipppkwsmollp{llkotttsw~|~~~"
    "CCUPGDUAFGPZIEGg]XKEMQFMMKITHMCA3/5727844044704;8850593X864836=E"
    "~~~v}}~~~~~~~~uxnr~~~t{rrszy~~r~gkv|~y{{|~x}{~~~q~~~~~~~~~~~~~~~",
    // 0xc4
    "~~~~~~~~~oc~~u~~~~~~~~~~~~~~~~~~Z~iptr{pooqwiigiggghhhhiihlrlml~"
    "scjhjekkkfrpjlhhkrhhgknnompuru~jvciggbihidplfhdehteedhlmmkpvuv~~"
    "F.T2Q5L2J<A<=,Z>B3M2pTW4Q7M5O;C2C;Y=`@B:j3F1lRJ:6,U@V=M<_dBS;N;m"
    "~~|nvv~~~z~~}~nqfkx{~mskklsr~~k~`dntxrssuwqvty~wj~~~~~~~~~~~~~~~",
    // 0xc5
    "~~~~~~~~~oc~~u~~~~~~~~~~~~~~~~~~Z}iptr{ponqwiigiggghhhhiihlqlll~"
    "rcjhiejkkfqpjkhgkrhhfknnompuru~jvciffbihhdpkfhddhseddhlmmkpvuv~~"
    "i>2J5S:m8oM.P4pKP9g=o<qcF7I6K<:/:+UUT7i>c3N2L7N:]@_8kCmEiL9E4>-m"
    "~~|nuv~~~z~~}~mqfjx{~mskklsr~~k~`dntxrsstwquty~vj~~~~~~~~~~~~~~~",
    // 0xc6
    "~~~~~~~~~^P~{d~~~~~~~~~~~~~|~~~~IlW^baj_]]`eVWTWTTTUVVVVVVZ`ZZYn"
    "aQXVWSXYXT`_WYUUY`UUTY[[][^cacrXeQVTTPVVVQ^YSURRVbRRQUZZ[Y^ecer~"
    "VCZY[]A[Y]YZ]X^49Y2`:Z`__.^]_aZYH.``VZWYX]X]Z[Y=(ZX[*YZ[W]Y]]YX["
    "~~k]ddvqtim~k~[_TXfioZbYXZaa~~X~MR]cf`bbcf_dch~eX~~~~~~~~~~~~~~~",
    // 0xc7
    "~~~~~~~~~cU~~i~~~~~~~~~~~~~~~~~~Nq]cgfodbbej[]Y]YYYZ[[[[[[`e``_s"
    "fV^Z]X^_^Yed]_ZZ_eZZY_aabachfhw^jV[YYU[[[Vc_XZWW[gWWVZ``a_cjhjw~"
    "2232abba_b_`b^-`/_.e/`eddccbd,`_dbee[`W1^b^8`a_`[`^a__`aK1_aA/^a"
    "~~pbii{vynr~p~adY^knt`g_^`ff~~^~RWbhkegghkdihm~j^~~~~~~~~~~~~~~~",
    // 0xc8
    "~~~~~~~~~_R~}e~~~~~~~~~~~~~~~~~~KnY`dck`__bgXYVYVVVWWWWXXW[b[][p"
    "cRZWYTZZZVb`Y[WWZbWWVZ^^_^`ebetZgRXVVQXWXS`[UWSTXdTTSW]]]Z`fefs~"
    "XS[Z^_^^Z_[[_Z`;[Zab`[aa;(A'ac],a^aZX]X[Z^Y_[^[]X]Z^[Z]EY_Z^^ZZ]"
    "~~l^ffwrvjo~m~^aVZhkq]cZZ[cb~~Z~OS^dhbcdegafdj~gY~~~~~~~~~~~~~~~",
    // 0xc9
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Vyekonwljjmrdebebbbcddddddhmhhg{"
    "n_fdeafgfbmlegccgmccbgiijikpnp~fr_dbb^ddd_kgac``do``_chhigkrpr~~"
    "dhhgijjigjghjflhggl2*hA2l+k)lnhJlGm4dheg5jEShighdh2i^ghiejgjjgfi"
    "~~xjqq~~~vz~x~ilbfsw|hogfhnn~~f~Z`jpsmoopslqpu~rf~~~~~~~~~~~~~~~",
    // 0xca
    "~~~~~~~~~fY~~l~~~~~~~~~~~~~~~~~~Qu`gkjrgffhn``^`^^^____``_cicdcw"
    "jYa_a[bbb]igac__bi__^beefdglil{anY`^^X`_`Zgc]_Z[_k[[Z_cddbgmlmz~"
    "`ccDefedb->;fbKccbEh<Ohhhggfhjdbhehi`d`caeaececdHdbRbbd0afb+&bCO"
    "~~semm~y}qv~t~eh^borxdjbbcji~~b~VZekoijjlnhmkp~na~~~~~~~~~~~~~~~",
    // 0xcb
    "~~~~~~~{~NA~mT~~~~~~~~~~~~~m~~~~9]HNSQZOMMPUGHEHEEEGGGGGGGKPKKK_"
    "QBIGHDIJIEPOHJFFJPFFEJLLMLNTQTdIUBHEEAGGGBOJDFCCGRDCCGKKLJNUTUc~"
    "GKKJL1M=JMKKMIOK$JOPNKPPPNONPQKJOM3PGKHJIMIMKLKKGKILJJKLHMJMMJJL"
    "~~[MTTgbeY^v[}LOEIVZ`LRJJKRQ~qI~=CMSVPRRSVOTSX~UI~~p~~~~~~~~~~~~",
    // 0xcc
    "~~~~~~~~~h[~~n~~~~~~~~~~~~~~~~~~Svbimktihgjpbb`b```aaaabbaejeeey"
    "k[cab^cdd_jicda`dk`a_dgghfinkn}co[b__Zbaa]id_a]]al^]]aeffdiono|~"
    "*(.41hMH5hee/cieedjjhejjjhi]jkfdigjDafb5cgcgegQ>a1dfddffbhdggddf"
    "~~ugno~{~sw~v~fj_cqtzflddelk~~d~X]gmqkllmpjnmr~oc~~~~~~~~~~~~~~~",
    // 0xcd
    "~~~~~~~u~H;}gN~~~~~~~~~~~~~h~~~~3VBIMKTIHHJPBB@B@@@AAAABBAEKEFEY"
    "L;CAC=DDD>KICEAADKAA@DGGHFINKN^CO;B@@:BAB<IE>A<=AM=<<AEFFDIONO]~"
    "11EDGHGFDHEEHCIEEDJJHEJJJHIHJLFDI(JKAFBECGCGEGEFBFDF11FFCHDGGDDF"
    "~~UGOOa[_SXpVwGJ>DQTZFLDDELK~kD~8<GMQKLLNPJOMR~PC~~j~~~~~~~~~~~~",
    // 0xce
    "~~~~~~~~~wk~~}~~~~~~~~~~~~~~~~~~d~qx|{~xwwy~qroroooppppqqptztut~"
    "{ksprmsssozxrtppszpposvvwvx}z}~r~kqoojqpqlxtnplmq|mmlptuusx~}~~~"
    "qutsvwKuKU]tPs^^A>NIDBXEOHHJFMVDEHyDDKQGY`rw5454@-944.:26/231/:."
    "~~~v~~~~~~~~~~vyos~~~u{sst{z~~s~hlv|~z{|}~y~|~~~r~~~~~~~~~~~~~~~",
    // 0xcf
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~nuyw~ussv{mnlnkllmmmmmnmqvqqq~"
    "whomnjoppkvuopmlpwllkpsstruzwz~o{hnkkgnmmiupkmiimxjiimqqrpu{z{~~"
    ".-0-+/4393:;246qphfvtqlvvtutvwrpusvvmrnpososqsqrmqprpprrnspssppr"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~eisy|wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xd0
    "~~~~~~~~~~r~~~~~~~~~~~~~~~~~~~~~k~y~~~~~~~~~xyvyvvvwwwwxxw{~{|{~"
    "~rzwytzzzv~~y{wwz~wwvz}}~}~~~~~z~rxvvqxwxs~{uwstx~ttsw|||z~~~~~~"
    "hQ]kakMdR_^_~zR];=B>BGJE@K<A=>D>@=>CCEKFD`^PTEPH,5342095.5213/05"
    "~~~}~~~~~~~~~~}~vz~~~|~zz{~~~~z~os}~~~~~~~~~~~~~y~~~~~~~~~~~~~~~",
    // 0xd1
    "~~~~~~~~~zn~~~~~~~~~~~~~~~~~~~~~f~t{~}~{zz|~ttrtrrrssssttsw}www~"
    "~nusupvvvq}{uwssv}ssrvyyzx{~}~~u~ntrqmtsto{wqsops~pooswxxv{~~~~~"
    ",.-.63533<824593w;BHCI4E8><@H_;B{y|}sxtvuyuywywxsxvxvvxxuzvyyvvx"
    "~~~y~~~~~~~~~~x|qv~~~x~vvw~}~~v~koy~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xd2
    "~~~~~~~~~ma~~s~~~~~~~~~~~~~~~~~~X{gnrpynllotfgegdeefffffgfjojjj~"
    "pahfgchihdongifeipeedillmknsps~htagdd`gffbnidfbbfqcbbfjjkintst~~"
    "gjjikmlkiljjlhnjQ:G0m;;:om8+o;H6nlN1f:gAh>F;j4@*I5</F647g;E2lHL;"
    "~~zlst~~~x|~{~kodhvy~kqiijqp~~i~]blrupqqruosrw~th~~~~~~~~~~~~~~~",
    // 0xd3
    "~~~~~~~~~j]~~p~~~~~~~~~~~~~~~~~~Uxdjomvkiilqcdadaaacccccccglggfz"
    "m^ecd`efealkdfbbflbbafhhihjpmp~eq^daa]ccc^jf`b__cn`__bgghfjqpq~~"
    "2ggfhiihfiNgiek2H6klj:l8<*kikmgfH2l1cg;;:(eighH5cgeHffH:difiiffR"
    "~~wipp~}~uy~w~hkaerv{hnffgmm~~e~Y_iorlnnorkpot~qe~~~~~~~~~~~~~~~",
    // 0xd4
    "~~~~~~~~~dW~~j~~~~~~~~~~~~~~~~~~Or^eigpedcfl^^[^[[[]]]]^^]afaaau"
    "hW_]^Y_``Zge_a][`g]]Z`ccdbejgjy_kW^ZZV^]]XeaZ]XY]hYXX]abb`ekjkx~"
    "^aa`cdcb`daac_eaa`ffdafffdedfhb`ecff]-^`_c_cacab]+.02585717218;-"
    "~~qcjk|wzos~r~bfZ`mpvbh``ahg~~`~TXcimghhilfjin~k_~~~~~~~~~~~~~~~",
    // 0xd5
    "~~~~~~~~~xk~~~~~~~~~~~~~~~~~~~~~d~rx}{~ywwz~qroroooqqqqqqquzuuu~"
    "{lsqrnstsozyrtpptzppotvvwvx~{~~s~lrookqqqlxtnpmmq|nmmpuuvtx~~~~~"
    ";KSUAUDLJ>ALL@FERQSKLJEzyxyNyEuty,8891;976<139:46=7=43/:/96:;543"
    "~~~w~~~~~~~~~~vyos~~~v|ttu{{~~s~hmw}~z||}~y~}~~~s~~~~~~~~~~~~~~~",
    // 0xd6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lrvu}rqqtykliliiijjjjkkkntoon~"
    "uemjlhmmmitrlnjjmtjjimppqprwtw~myekiidkkkfrnhjfgkvggfjooonrywy~~"
    "*1+5374=n>nnqmronmstrnsssrrqsuomspttkolnmqmqnpnoTWWZ;WZ-0TmW1Z40"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfqwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xd7
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~tz~}~{yy|~stqtqqqrssssssw|wwv~"
    "}nustpuvuq|{tvrrv|rrqvxxyxz~}~~u~nsqqmsssnzvproos~oonrwwxvz~~~~~"
    "s`Evxyyxvyvwyu{w146430793.:62735251=4=74142ywxvw<A9GMvwxtyvyyvux"
    "~~~y~~~~~~~~~~x{qu~~~w~vuw}}~~u~joy~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd8
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~tz~}~{yy|~stqtqqqsssssssw|www~"
    "}nustpuvuq|{tvrrv|rrqvxxyxz~}~~u~ntqqmsssnzvproos~poorwwxvz~~~~~"
    "swwvxyyxvywwAu{wvv{|zw||{z{O|}wPH:99;A4*18/;3771:-4048:8;67yyHvx"
    "~~~y~~~~~~~~~~x{qu~~~x~vvw}}~~u~joy~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd9
    "~~~~~~~~~yl~~~~~~~~~~~~~~~~~~~~~e~sy}|~zxx{~rspsppprrrrrrrv{vvu~"
    "|mtrsotutp{zsuqqu{qqpuwwxwy~|~~t~mrpplrrrmyuoqnnr}nnmqvvwuy~~~~~"
    "O347-.+3,3/=>=A;:<Ab=v{{zFyFz|vu]Y^__^^b^^[XvwuvAvHwuuvws9IJ@>3E"
    "~~~x~~~~~~~~~~wzpt~~~w}uuv||~~t~inx~~{}}~~z~~~~~t~~~~~~~~~~~~~~~",
    // 0xda
    "~~~~~~~~~re~~x~~~~~~~~~~~~~~~~~~^~lswu~sqqtykliliiikkkkklkotooo~"
    "ufmklhmnmitslnjjntjjinpprprxux~myfliiekkkgsnhkggkvhggkoopnryxy~~"
    "=8oAA</A295oABs<n9s7r7:t3C6rtuonsqtt8pAnm*37o:o,kBmAn8pplq4=:n1p"
    "~~~qxx~~~}~~~~psim{~~pvnnovu~~m~bgqwztvvwztxw|~ym~~~~~~~~~~~~~~~",
    // 0xdb
    "~~~~~~~~~sf~~y~~~~~~~~~~~~~~~~~~_~mswv~trruzlmjmjjjkllllllpuppo~"
    "vgnlminonjutmokkoukkjoqqrqsxvx~nzgljjflllgsoikhhlwhhgkppqoszxz~~"
    "l2JoAr23:<@:&86p1o6uX,uttssrtvpotruulpmonrnrpqop9<DHD@HKJHorronq"
    "~~~ryy~~~~~~~~qtjn{~~pwonpvv~~n~chrx{uwwx{tyx}~zn~~~~~~~~~~~~~~~",
    // 0xdc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xdd
    "~~~~~~~~~SG~rY~~~~~~~~~~~~~r~~~~>bMTXV`TSRU[MMKMKKKLLLLMMLPUPPPe"
    "VGNLMINOOJUTNOLKOVKLJORRSQTYVYiNZGMJJFMLLHTOJLHHLWIHHLPQQOTZYZh~"
    "MPPOQSRQOSPPRNTPPOUUSPUUUSTSUVQOTRUULQMO#RNRPRPQLPOQOOQQMSORROOQ"
    "~~aRYZlgj_c{b~QUJN]`fQWOOPWV~vO~DHRX]VWWX[UYX^~ZN~~u~~~~~~~~~~~~",
    // 0xde
    "~~~~~~~~~zn~~~~~~~~~~~~~~~~~~~~~f~t{~}~{zy|~ttrtqrrssssttsw|www~"
    "}nustpuvvq|{uvsrv}rsqvyyzx{~}~~u~ntqqmtsso{vqsoos~pooswxxv{~~~~~"
    "<w026E5185<;846w47:8::8C|G{z|>JvGyEJCx1005193778/wvxvvxxtzvyyvvx"
    "~~~y~~~~~~~~~~x|qu~~~x~vvw~}~~v~koy~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xdf
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xe0
    "~~~~~~~~~~y~~~~~~~~~~~~~~~~~~~~~q~~~~~~~~~~~~~}~}}}~~~~~~~~~~~~~"
    "~y~~~{~~~|~~~~~}~~~~|~~~~~~~~~~~~y~||x~~~z~~|~zz~~{zz~~~~~~~~~~~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.3/439282937273826342919;28~"
    "~~~~~~~~~~~~~~~~|~~~~~~~~~~~~~~~vz~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    // 0xe1
    "~~~~~~~~~~t~~~~~~~~~~~~~~~~~~~~~m~{~~~~~~~~~z{x{xxxyzzzzzz~~~~}~"
    "~u|z{w|}|x~~{}yy}~yyx}~~~~~~~~~|~uzxxtzzzu~}wyvvz~vvuy~~~}~~~~~~"
    "-D~-66:S.2.15720}}~~~~~~~~ad~~.5~~~~z~{}|~|~~~}~z~|~saqLGE@>v}|{"
    "~~~~~~~~~~~~~~~~x|~~~~~}|~~~~~|~qv~~~~~~~~~~~~~~|~~~~~~~~~~~~~~~",
    // 0xe2
    "~~~~~~~~~wj~~|~~~~~~~~~~~~~~~~~~c~qw{z~wvvy~pqnqnnnoopoppptytts~"
    "zjroqmrrrnywqsooryoonsuuvuw|y|~r~kpnnipppkwsmollp{llkotttsw~|~~~"
    "&JIEJv7EFGINJrwBssxQEsGH>/;=;4GrxuyyOtqsWXXvHMstptru/+HJqvruvrru"
    "~~~v}}~~~~~~~~uxnr~~~t{rrszy~~r~gkv|~y{{|~x}{~~~q~~~~~~~~~~~~~~~",
    // 0xe3
    "~~~~~~~~~qd~~v~~~~~~~~~~~~~~~~~~]~kqut|qppsxjkhkhhhiiiijjjmsnnm~"
    "tdlikflllhsqkmiilsiihloopoqvsv~lxdjhhcjijeqmgiefjuffeinnnmqxvw~~"
    "-(**aSpompEmplqnmlrsqmrrrqqprtnlrossjnkmlplpmomnjnlomlnokploplln"
    "~~}pww~~~{~~~~orhly|~nullmts~~l~aepvysuuvyrwu{~xk~~~~~~~~~~~~~~~",
    // 0xe4
    "~~~~~~~~~ma~~s~~~~~~~~~~~~~~~~~~X{gnrpynmlouggegeeeffffggfjojjj~"
    "qahfgciiidpnhjfeipffdillmknsps~htagdd`gfgbnjdfbcfqcbbfjkkintst~~"
    "gjjilmlkimjjlhnjjioomjooomnmoqkinlopfkgihlhljljkfjikiikk(4-+3,14"
    "~~zlst~~~x|~{~kodivy~kqiijqp~~i~^blrvpqqsuosrw~th~~~~~~~~~~~~~~~",
    // 0xe5
    "~~~~~~~~~sg~~y~~~~~~~~~~~~~~~~~~_~mtxv~tsru{mmkmkkkllllmmlpuppp~"
    "vgnlminoojutnolkovlljorrsqtyvy~nzgmjjfmllhtojlhhlwihhlpqqotzyz~~"
    "6<=@C095275:83:1299;A=;EA@I;4;;9==@=27:=CFGFT4283;A=HHP57:6<595:"
    "~~~ryz~~~~~~~~qujn|~~qwoopwv~~o~dhrx|vwwx{uyx}~zn~~~~~~~~~~~~~~~",
    // 0xe6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lrvu}rqqtykliliiijjkjkkkotoon~"
    "uemjlhmmmitrlnjjmtjjinppqprwtw~myfkiidkkkfrnhjggkvggfjooonrywy~~"
    "9:><;<@<54;44:77==>:910345@5067855>@C@ED6>6q:6<7:;:38:=9;D;@<EAB"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfqwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xe7
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lrvu}rqqtykliliiijjjjkkjntnon~"
    "uemjlgmmmitrlnjjmtjjimppqprwtw~myekiidkjkfrnhjfgkvggfjooomrxwx~~"
    "H@8<6AFE45@<>B<;;<E:17ABM9.3<EG<@B:E6AA66:::5;;@C7C+56<9@A>9;85@"
    "~~~pxx~~~|~~~~psimz}~ovmmnut~~m~bfpwztuvwysxv|~yl~~~~~~~~~~~~~~~",
    // 0xe8
    "~~~~~~~~~pd~~v~~~~~~~~~~~~~~~~~~[~jqus|qpprxjjhjhhhiiiijjimsmnm~"
    "tdkikflllgsqkmiilsiihloopnqvsv~kwdjhhcjijeqmgiefiufeeimnnlqwvw~~"
    "4;=8@@H69;::<=<==><CGI9;88GBJICCI2;9@64839):D956A@<7:;<9EJC@7975"
    "~~}oww~~~{~~~~orgly|~ntllmts~~l~aeouysttvxrwuz~xk~~~~~~~~~~~~~~~",
    // 0xe9
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~Y|hnrqynmmpugheheeeffgfgggkpkkj~"
    "qaifhdiiiepnhjffipffejllmlnsps~iubgee`gggbnjdfccgrccbfkkkjnusu~~"
    "//73B7A0<BAE58@EDH><:926126474F:11;<>E4BC>@5D8JNgKGFIIKNAC@7>=Dl"
    "~~zmtt~~~x}~{~loeivy~kriijqp~~i~^bmsvprrsvotrx~uh~~~~~~~~~~~~~~~",
    // 0xea
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~nuyw~ussv{mnlnkllmmmmmnmqvqqq~"
    "whomnjopokvunpmlpwllkpsstruzwz~o{hnkkgnmmiupkmiimxjiimqqrpu{z{~~"
    "677787678777777777>v//0/6tuthwKpusvvmrnpososU3,r5=;:B@D;8CCHDEDE"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~eisy|wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xeb
    "~~~~~~~~~oc~~u~~~~~~~~~~~~~~~~~~[~ipts{pooqwijgjggghhhhiihlrlml~"
    "sckhjekkkgrpjlhhkrhhgknnonpuru~jwciggbihidplfhdeiteedhlmmkpvuv~~"
    "@=5@8=@C><3+78A69=>68<@@;CB@@;;=22@;B235>54A5BB;4B64AF5B=:D>@DAB"
    "~~|nvv~~~z~~}~nqgkx{~mskklsr~~k~`dntxrstuwqvty~wj~~~~~~~~~~~~~~~",
    // 0xec
    "~~~~~~~~~qd~~w~~~~~~~~~~~~~~~~~~]~kqut}rppsxjkhkhhhijjjjjjnsnnm~"
    "teljkglmlhsrkmiimsiihmoopoqvtv~lxejhhdjjjeqmgiffjuffeinnomqxvx~~"
    "BD6747:C3A32B@DABHF>B5804:4;6+0G1<=>8E@2C@@BEADD;A:D>=8>A9A<@@HC"
    "~~~pww~~~|~~~~orhly|~numlntt~~l~afpvysuuvyrwv{~xl~~~~~~~~~~~~~~~",
    // 0xed
    "~~~~~~~~~l_~~q~~~~~~~~~~~~~~~~~~Wzflpowlkknsefcfcccddddeeehniih|"
    "o_gdfagggcnlfhddgnddcgjjkjlqnq~gs_ecc^ede`lhbd`aepaa`diiihlrqr~~"
    ";453379=<<2;.;:8@4>=4)1:2398<;<gmjmneifhgkgkhjhieigjhgijfkgjkggi"
    "~~xkrr~~~v{~y~jmcgtw}ipgghon~~g~[`jqtnopqsmrpv~sf~~~~~~~~~~~~~~~",
    // 0xee
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xef
    "~~~~~~~~~nb~~t~~~~~~~~~~~~~~~~~~Z}hosrzonnpvhhfifffgggghhgkqklk~"
    "rbigidjjjfqoikggjqggfjmmnmotqt~ivbhffahghcokegcdgsddcgklljoutu~~"
    "hkkjmnmljnkknjokkjpqokpppoonprljpmpqhlSkimimkmklhljmkjlm$TH`,jjL"
    "~~{muu~~~y~~|~mpfjwz~lrjjkrq~~j~_cmswqrstvpusx~vi~~~~~~~~~~~~~~~",
    // 0xf0
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~u{~~~|zz}~tururrrsttttttx}xxw~"
    "~ovtuqvwvr}|uwssw}ssrwyyzy{~~~~v~otrrnttto{wqsppt~pposxxyw{~~~~~"
    "txxwyzzywzwxzv|x'1|}{x}||{{z|~1'|z}}txuwvzvzxywxtxvywwxyuzwzzwvy"
    "~~~z~~~~~~~~~~y|rv~~~x~wvx~~~~v~kpz~~}~~~~|~~~~~v~~~~~~~~~~~~~~~",
    // 0xf1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf2
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf3
    "~~~~~~~~~TG~sZ~~~~~~~~~~~~~s~~~~@cNUYWaUSSV[MNLNKLLMMMMMNMQVQQQf"
    "WHOMNJOPOKVUNPMLPWLLKPRSTRUZWZjO[HNKKGNMMIUPKMIIMXJIIMQQRPU[Z[i~"
    "NQQPRTSRPSQQSOUQPPVVTQVVVTUTVWRP#SVVMRNPOSOSQSQRMQPRPPRRNSPSSPPR"
    "~~bSZ[mhk`d|c~RVKO^afRXPPQXW~wP~DISY]WXXY]VZY_~[O~~v~~~~~~~~~~~~",
    // 0xf4
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf5
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf6
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf7
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf8
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xf9
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xfa
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xfb
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xfc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xfd
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xfe
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
    // 0xff
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=DHGODCCFK<=:=:::;;;;<<<@FAA@T"
    "G6>;=8>>>:FD=@;;>F;;:>BBCBDIFIX>K6<::5<;<7D@9;78<H887;AAA@DJIJW}"
    "<A@>BCCB@C@@C>DA@>EFD@EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQrBE:>LOUAH>>@GF}f>}37BILFGHILEJHN}K=}}e}}}}}}}}}}}}",
}};

}  // namespace qvx::text_model
