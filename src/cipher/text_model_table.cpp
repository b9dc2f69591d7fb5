// The text model's tables, written by tools/text_model/build.py from the data that
// tools/text_model/SOURCES.md names: not to be edited by hand.
#include "cipher/text_model.hpp"

namespace qvx::text_model {

// -ln P of each byte in text, in levels.
const std::string_view byte_levels =
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}";

// -ln P of each byte after each byte, in levels: a row for each byte before,
// in four lines of 64.
const std::array<std::string_view, 256> pair_levels = {{
    // 0x00
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x01
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x02
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x03
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x04
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x05
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x06
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x07
    "~~~~~~~w~/=~iP~~~~~~~~~~~~~i~~~~-XEJOMVKJIKMDDADBBACCCCCCCGLGGG["
    "N=FC=@EFE<MJDFCBFLBB<FIIJH>P-P/ER9DAA:C==;JF<C>>:@@23C>>HFJQPQR~"
    "CGGEHJIHFIGGIEKGFFLLGFLLLJKJLMHFKILLCHDFEIEIGIGHCGFHFFHHDIFIIFFH"
    "~~WI;Qc^aUYsXz3L49SV[HNFFGNM~mF~:>FOR6N6ORLP3T~QE~~i~~~~~~~~~~~~",
    // 0x08
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x09
    "~~~~~~~~~'N~~{~~~~~~~~~~~~~~~~~~3UC==HJH:M<Oi<L>D3333>@>>>F>-DYT"
    "RADBAHADCCQLHJGCDVADBGIGHVKD;HV=ODE=A9<HH;SQDAAGAO@@BCIFDUNER>_~"
    "nrrqtutsqurrupvrqqwwrqwwwuvuwysqvtwxnsoqptptrtrsnrqsqqssouqttqqs"
    "~~PSV_~~c~~~~~NWEO~~~syqqryx~~q~_HUMHEHLMMLKGL~cp~~~~~~~~~~~~~~~",
    // 0x0a
    "~~~~~~~c~61tNV~~~~~~~~~~~~~~~~~~+dG6I=]EFS@MWA8;776::<<<<<OZ8DL_"
    "S8:;<==<@9A<<:<>:G<97@B@D@DFBT]@E>A=>A@E@>FFFBDDBLE>AEFEIJKGRBP~"
    "{~~}~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~{~|~}~}~~~~~{~~~~~~~|~~~~~~~"
    "~~RCIJXYaS[~~~BL5HGOEAT<8:=H~~7~1/>IE>@BCCGIGL~Z>~~~~~~~~~~~~~~~",
    // 0x0b
    "~~~~~~~q~E7zcK~~~~~~~~~~~~~d~~~{/S>DIHQFDDFH=>;>;;;<<=====BGBBBU"
    "H8@=3:8A@;GE>A<<@G<1;ACDECFKHKZ@L8>;;2===8EA:=92=H299<BBCAELKLL~"
    "=AA@CDDCADABD@FBA@FGBAGFFEEDFHBAFDGG=B>A@D@DBCAB=B@CAABC>DADDA@C"
    "~~:DKK^X[PTnRtCF;@MQVCIAABHH~g@~49@JMGIIJMFKJO~L@~~d~~~~~~~~~~~~",
    // 0x0c
    "~~~~~~~~~W#~v@~~~~~~~~~~~~~v~~~~CfRW]ZdXWVXZQQNQNNNPPPPPPPTYTTTi"
    "[KRPQMRSRNZWQSPOSYOONSVVWUX^Z^mR`KQNNJPPPLWSNPLLPZMLLPTTUSW_^_`~"
    "PTTRUWVUSVTTVRXTSSYYTSYYYWXWYZUSXVYYPUQSRVRVTVTUPTSUSSUUQVSVVSSU"
    "~~eV^_pkncg~f~UYNRadiU[SST[Z~zS~GLS]`Y[[]`Y^]b~_R~~v~~~~~~~~~~~~",
    // 0x0d
    "~~~~~~~~~p#~~v~~~~~~~~~~~~~~~~~~[~jots|]ooqsijgjggghhiiiiimrmmm~"
    "sdkijfklkgrpjlhhkrhhglnopnqvsv~kwdjggciiidplfieeiseeehmmnlpwvww~"
    "illknoonlolmokqmlkqrmlrqqppoqsmlqorrimjlkokomnlmimknllmnjoloolkn"
    "~~eovv~~~{~~}~nqgkx|~mtlkmss~~k~`ekuxrttuxqvuz~wk~~~~~~~~~~~~~~~",
    // 0x0e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x0f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x10
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x11
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x12
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x13
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x14
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x15
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x16
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x17
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x18
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x19
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1a
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1b
    "~~~~~~~~~WJ~u]~~~~~~~~~~~~~v~~~~CfQV[ZcWVVWZPPNQNNNOOOOPPOTYTSSh"
    "ZKROQLRSRNYWQSOORXOONRUUVUX#Y]mQ_JPNNIPPPKWSMOKLPZLLKOSTTSW_]__~"
    "PSSRUVUURVSSVRWSRRXYSRXXXWWVXZTRXUXYPTPSQUQVSUSTPTRUSRTUQVRUURRT"
    "~~dU^^ojnbg~e~UXNR`ciTZRRSZY~yR~GKR[`YZ[]_X^[b~_Q~~v~~~~~~~~~~~~",
    // 0x1c
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1d
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1f
    "}}}}}}}q}E7ycJ}}}}}}}}}}}}}d}}}{0S>DIGPEDDEH==;>;;;<<<<==<-GBAAU"
    "H8@<=9@A@;GE>A<;@F<<;@CCDCFJGJZ>L7=;;6===8D@:<89<H998<ABB@ELJLL}"
    "<AA@CDCB@DAAD>EA@@FFA@FFFDEDFHB@ECFG<B=@>C>CACAB<B@B@@BB>D@CC@@B"
    "}}QCKK]WZOTmRtBF:@MPVBH@@AHG}g@}48@IMGHHJLFJIN}L>}}c}}}}}}}}}}}}",
    // 0x20
    "~~~~~~~l~PAr~G~~~~~~~~~~~~~~~~~~)M7<A>I=;L=JO;GA9<9@=>:=DDFH;@IR"
    "J7<9<=;>@9IF;<=9:K=95@B;FAL@BGXAE7;89;:>;8DA<;;::G;76=>=EDEA=CT~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~KBIIZTZLUngpAC9>JPP@K<=@EK~~E~2:BKMGIJLMAFCI~`9~~~~~~~~~~~~~~~",
    // 0x21
    "~~~~~~~~~I/~~Y~~~~~~~~~~~~~[~~~~/;9P:MM:=8HO>(I2B__````aa`EB@-HH"
    "P@MH5>cdcFjhIJM_DiM@KIIPgfi97L}8FDGD8ACOG@gcOM[JOM7>FYMeechPmG=~"
    "`ddcfgfecgddgbhdcciidciiighgikechfij`eacbfbfdfde`dcecceeagcffcce"
    "~~Qfnn~z}rw~u~ei^cpsyekccdkj~~c~W[KTpjkkmoimlq~nb~~~~~~~~~~~~~~~",
    // 0x22
    "~~~~~~~~~M1~~b~~~~~~~~~~~~~m~~~~.R5=3<QEI;IN/B=>B>BEFJJMLK/=HP.L"
    "P:A:;;@>7>GE=<>A=K@:==G@DFGJ>HHBA7;4;>6@6<JC;=5B;K@67B9CBHFNNIV~"
    "txxvy{zywzxxzv|xww|}xw}}}{|{}~yw|z}}tyuwvzvzxzxytxvywwyyuzwzzwwy"
    "~~NW`W~~~~~~~~ZbS_b~~Q^SRd_~~~v~IQAKZV[X__eZY~~R=~~~~~~~~~~~~~~~",
    // 0x23
    "~~~~~~~~~B8~~|~~~~~~~~~~~~~g~~~~*@G*IL~HYSE[KARF7577878777QVCOVV"
    "Q<=;===RI8xJAKF[GxLDQTNYA`wNJMT@[998069LI7YIFIJP>OHDDGQN8_GT[TS~"
    "osrqtuutrussuqwsrqwxsrxxwvwvxysrwuxxosprququstssosqtrrstpuruurrt"
    "~~Wu||~~~~~~~~twff~~~tzr]szy~~q~STD[~ccz^~w|{~~Wq~~~~~~~~~~~~~~~",
    // 0x24
    "~~~~~~~~~VD~~w~~~~~~~~~~~~~`~~~~5C=:BG}A4JCVGQK=929CIMQjj[TMOnR:"
    "8>>:8<;<A=IB8=B=9M@<;F=F>orWGKD5W7:4483:<6S=76763D8/5<9:4<C0PLy~"
    "jnmloppompnnplrnmlrsnmssrqrqstnmrpssjnkmlplpnonnjnlommnokpmppmmo"
    "~~[pw`~~~|~~~~orUZy}~oummnut~~l~a4D^ysuuvyRwv{~xl~~~~~~~~~~~~~~~",
    // 0x25
    "~~~~~~~~~QA~~x~~~~~~~~~~~~~~~~~~9~>CG>THFGGSR@2K<=;AJGPMMMJXEKUR"
    "XA:IOIEN>HusI@KICUQ@GINMFADJFTNNVBD91CCIGAIF6AMG8M>%I7IHBIFIxzz~"
    "loonqrrqnroornsonntuontttssrtvpntqtulplomqmroqoplpnqonpqmrnqqnnp"
    "~~^gyy~~~}~~~~qtbn{~~pvnnovu~~n~cgV`{u`wxztyw}~Ym~~~~~~~~~~~~~~~",
    // 0x26
    "~~~~~~~~~D6~~p~~~~~~~~~~~~~Z~~~~+QE2Bm->C@Nm@70BE50<=FKLccQ>gC@R"
    "S8F<BDA2MAlS2<K<;l@:;KDRjhPE<GL>O6JFFID4KDjf6DDC>7H<IFQHhfjGpqr~"
    "cffehiihfifgiekgfeklgflkkjjikmgfkillcgdfeieighfgcgehffghdifiiffh"
    "~~Iipp~}~uy~w~hkaerv{hnPVgmm~~e~O_LQrlnnorkpot~qe~~~~~~~~~~~~~~~",
    // 0x27
    "~~~~~~~~~J0~~b~~~~~~~~~~~~~~~~~~*J;D=.G9C3@E299=A>DFIKKHJK59;E<H"
    "I>D=BBDD=ALGD>BEBKC69CCFEKKC1>D<=8><=9>A<:HG=@9<>I;56<DABDGEEAI~"
    "nqqpsttsqtqrtpurqpvwrqwvvuutvxrqvtwwnroqptptrsqrnrpsqqrsotqstqps"
    "~~@IVe~_Z_V~~~T_IG}~PMyIQWxx~~p~;KINZ__bzbOJE~~Kp~~~~~~~~~~~~~~~",
    // 0x28
    "~~~~~~~~~V<~~|~~~~~~~~~~~~~~~~~~;E8C67C55/;N]><D>8;BEFIFEKKP5LN@"
    "B7:7<:==79CA==:9<E<5<>><;GI>>`R1E884:99@58FB;;:58J;/9<;AAGGES[S~"
    "ossqtvutrvssuqwsrrxxsrxxxvwvxytrwuxxotprququsustosrtrrttpvruurrt"
    "~~MLRQ~~d`~~~~GI@FT]YGS@CEQM~~r~8AIJKHLMOKHFGO~}G~~~~~~~~~~~~~~~",
    // 0x29
    "~~~~~~~~~C)~~[~~~~~~~~~~~~~`~~~~*R:VHQO@=0EK2E3CQX_ooooppo2.6KFF"
    "YVHWXlrYkSyhq`g;`xoXYruuvuxB>9UB<VSNQRUoVOvXKWSRSyTJUW[tt]RDIG~~"
    "ossruvutrvssvqwsrrxxsrxxxvwvxztrwuxyotprququsustosrtrrttpvruurrt"
    "~~Le`}~~~~~~~~txcr~~~tSrRRzy~~r~ITLGZSSUdZSKLY~Kq~~~~~~~~~~~~~~~",
    // 0x2a
    "~~~~~~~Z~F4~~Y~~~~~~~~~~~~~f~~~~+T@NDGWD<4'T;;:1UFOOQZV_OV8K>DHI"
    "PB@@AHGHPGEMJBFDAED>BFJHBKS><IOAK;=8;B@GD@QD@AA@;U@7=AEMBKSMGIW~"
    "nqqpsttsqtqrtpvrqpvwrqwvvuutvxrqvtwwnroqptptrsqrnrpsqqrsotqttqps"
    "~~Xt{{~~~~~~~~svPb}~~ryqprxx~~p~SYCbZZW_z}v{_~~Np~~~~~~~~~~~~~~~",
    // 0x2b
    "~~~~~~~~~J9~~x~~~~~~~~~~~~~g~~~~0~BOEFVBF;T'BA@8:78;<<<<==@EE<PS"
    "S9<;=9;==;==<<<<;<<==<==<=<QEI~Dz>;=;=<;;;;=<==<===<<<;;==<RLWz~"
    "koonqrqpnroormsonnttontttrsrtvpnsqtukplnmqmqoqopkonpnnpplrnqqnnp"
    "~~Ubby~~~}~~~~ptOO{~~pvWnXvu~~n~Qg@U{uT`xYtxw|~Wm~~~~~~~~~~~~~~~",
    // 0x2c
    "~~~~~~~~~M-~~X~~~~~~~~~~~~~q~~~~'YKOIU~EXMOYICIM@233333333^XNY[Z"
    "TN]SSb[ZO[HP]XG_W~GN_l[{fcSOLXUefSROMKYRYO|ZUTTMVVYLTYSXZ^f~~X_~"
    "uyywz|{zx{yy{w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv{x{{xxz"
    "~~R{~~~~~~~~~~_cTf~~~z~xxy~~~~x~NcWi~fdd~~~~~~~~Z~~~~~~~~~~~~~~~",
    // 0x2d
    "~~~~~~~~~X;~~h~~~~~~~~~~~~~i~~~~5bFOKFRHNFCOT*DJ1139;;;<:;[NMI4P"
    "W:<:<=:BD=IE=<C<=HA;=BB:GSHK8G~SV787785=<:G@59:<8D<79><@>LAWWP[~"
    "uxxwz{{zx{xy{w|yxw}~yx~}}||{}~yx}{~~uyvxw{w{yzxyuywzxxyzv{xz{xwz"
    "~~RLTXf~e]f~ffU[=HY`QGcNQNUV~~L~<EHVMMEJ]JcfXf~bK~~~~~~~~~~~~~~~",
    // 0x2e
    "~~~~~~~~~a/l~S~~~~~~~~~~~~~l~~~~/~B[NMeJVCEWDT.E4.06666666PV;QNe"
    "~H==DHG:==PQCDI:AS==@KDOKQOQAC~;V<@28<=97>BD=;:2<M>9=;BAENKX]R_~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Q]pg~~~~~~~~h]T`kk~|~fWW^~~~z~JSKalddf~~~~`~~fy~~~~~~~~~~~~~~~",
    // 0x2f
    "~~~~~~~~~V6~~p~~~~~~~~~~~~~m~~~~3[ENAIVFOE8C<K>,B:@CAEDD>AOIKJ9G"
    "T6@3>AA3:A=E4=C99F@<>;D;CFENDRFJQ3:15==5<<BD3;6=5F;165A5@ACOQKF~"
    "uxxwz{zyw{xx{w|xww}}xw}}}||{}~yw}z}~uyuxvzvzxzxyuywywwyzv{wzzwwy"
    "~~XZdg~~q`b~~~TXQSc]_ZZTW[~f~~w~JNRW_TRTY]]SRV~~T~~~~~~~~~~~~~~~",
    // 0x30
    "~~~~~~~~~A5~~>~~~~~~~~~~~~~h~~~~0`>Q`JbFSAMI493;/112223332;>BPU["
    "M:====<HJ>ECDFDHIGFHIG>J6C=YLBZGK8;:;;<DFFJIDFHHHJHAEIJG0HI~WNj~"
    "w{{z}~}|z~{{}y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~W^~~~~~~~~~~|~ny~~~|~ze{~~~~z~ZsRV~~h~hl`WQ~~Sy~~~~~~~~~~~~~~~",
    // 0x31
    "~~~~~~~~~A6~~>~~~~~~~~~~~~~l~~~~2~=QJY`EN@RI482E0101111110:>FLGV"
    "P=<=>==HIFAIHFBIIFBJIGAIIECUKE~=M<;;;<;HCIHGCGIIEJIGHIGEIJH~[P]~"
    "w{{y|~}|z~{{}y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Ug~~~~~~s~~~|~gy~~~|~zl{~~~~z~[lPX~cafc~eYXh~Ty~~~~~~~~~~~~~~~",
    // 0x32
    "~~~~~~~~~@6~~>~~~~~~~~~~~~~~~~~~2~>YJ[hHHAMH482E-111112222;@EIAh"
    "L;====;IIHFIHH@IJI>HIC=HECBVOF^<N:<;;<;F@HJH==IIGIHFEIIGCII~[Q~~"
    "w{{z}~}|z~{{}y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Xe~~~~~~~~~~b~no~~~|~zz{~~~~z~^jRZfebf~~bYY~~Ty~~~~~~~~~~~~~~~",
    // 0x33
    "~~~~~~~~~@5~~<~~~~~~~~~~~~~~~~~~1~=_Oc~GTDZG392D1101111111:>D]=d"
    "L<;;<<<HIB@IHE@HH><HHF@HGDD_RJ~CO:;;:;;HHIIGFFIGHJHHIHHHFIH~[S~~"
    "vzyx{||{y|zz|x~zyx~~zy~~~}~}~~zy~|~~vzwyx|x|z{zzvzx{yyz{w|y||yy{"
    "~~^d~r~~~~~~~~{~mx~~~{~yez~~~~x~mhUegjaj~~gd[g~Xx~~~~~~~~~~~~~~~",
    // 0x34
    "~~~~~~~~~>5~~=~~~~~~~~~~~~~~~~~~1~@cXd_GHDRH382E1111111111;>DLEg"
    "J:<;<;;GHFHBFFIHFDGGHGHHFGHVQG~>N;;:9::<IHHIHHGGDGHAGEGGEHG~VW~~"
    "vyyx{||{y|zz|x~zyx~~zy~~~}}}~~zy~|~~vzwyx|x|z{zzvzx{yyz{w|y||yy{"
    "~~`]~~~~~~~~~~{~jx~~~{~yyz~~~~x~ckV]jgjg~~gd[~~Yx~~~~~~~~~~~~~~~",
    // 0x35
    "~~~~~~~~~>6~~=~~~~~~~~~~~~~~~~~~1~E|[^fIYFWH392F0111111121;>FZPe"
    "L;;;:;:GBBHFDGGGFIHIFEFGFFGbFK~KO;;:;;7EDHC@=E@GDHGBGFCGHH@^c~~~"
    "vyyx{||{y|yz|x~zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yx{"
    "~~db~r~~~~~~~~{~tx~~~z~yxz~~~~x~mbV~~e~j~~~g_~~Vx~~~~~~~~~~~~~~~",
    // 0x36
    "~~~~~~~~~>6~~=~~~~~~~~~~~~~r~~~~2rBceg_HFC]H382E2111001111:>Cb[~"
    "S;;:;::HHEHHGGGHHGGGHGFGGHFXRJ~;M;;9978HIEHGHIGIHIHGIIHGGIHg^Q~~"
    "vyyx{||{y|yz|x}zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y{|yx{"
    "~~af~~~~~~~~~~{~tx~~~z~ygz~~~~x~cnV`~~~~~j~gT~~[x~~~~~~~~~~~~~~~",
    // 0x37
    "~~~~~~~~~>6~~<~~~~~~~~~~~~~~~~~~2~D`fa~HYEaG382C1100011111:>GeV~"
    "O;;:;;<IIFHHHGHGGGGGHHGGGHH~VK~>N;;;;:;FGGGIGHIGHHHGHGHGGGG~^[~~"
    "vyyx{|{zx|yy|x}yxx~~yx~~~}}|~~zx~{~~vzvyw{w{y{yzvzxzxxzzw|x{{xxz"
    "~~ei~~~~~~~~~~{~tx~~~z~xxy~~~~x~cqVf~~~~~~`~~~~Zw~~~~~~~~~~~~~~~",
    // 0x38
    "~~~~~~~~~>5~~<~~~~~~~~~~~~~q~~~~1~B_ff~GHDWG382D1111111111:>GOU~"
    "M::;;;;GGFG=GHGHFEEFGHHHHGG[PI~BN:::;::@FFHFBHHGG>HFGHGEDHG~`_~~"
    "uyyx{|{zx|yy{w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~bi~~~~~~~~~~z~sx~~~z~xxy~~~~x~[qU_j~~j~d``T~~Tw~~~~~~~~~~~~~~~",
    // 0x39
    "~~~~~~~~~>6~~=~~~~~~~~~~~~~~~~~~1~Fd~X~HZFYG382D1111111110:>JZZ~"
    "G;;;;;;CGBEHFEDDDDH@ACDGBFG^TE~<N;;;;;9HDEABDADGBHFCC<DBG>A~`g~~"
    "vyyx{||{y|yy|x}zxx~~zx~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xx{"
    "~~bi~~~~~~~~~~{~gm~~~[~xey~~~~x~`qW~~jd~~~~~g~~Qw~~~~~~~~~~~~~~~",
    // 0x3a
    "~~~~~~~~~G.~~[~~~~~~~~~~~~~j~~~~'V@XH@aFKMFKP@Q,444444JLOM4P=EPT"
    "SDBCGFGKJGSNICFHCTHAEGIMOVSQ@CVERBDFJHFKJFXS:CCIFPHAFFFKLWMWQ[~~"
    "ruutwxxwuxuuxtyvttz{vtzzzyyxz|vtzwz{rvsutxtxuwuvrvtwutvwsxtwxttv"
    "~~W^~b~~~~~~~~izTb~~~v}tGJO{~~t~MURZfZY_]f_~}~~fs~~~~~~~~~~~~~~~",
    // 0x3b
    "~~~~~~~~~>(~~[~~~~~~~~~~~~~_~~~~+WC]MW=D]BQUD@LNk1111=<==<]28NQU"
    "w@M[LULp@Wv][U]KMuIBDYrXsru]FN~nWDIMNUMSGJ]PXOFPJvMCLOTQqoM{YJ{~"
    "lpporsrqosppsntpoouupouuustsuwqotruvlqmonrnrprpqlpoqooqqmsorrooq"
    "~~Neii~~~~~~~~quSd|~~VwVopwv~~o~PhPR|ST]T{uYWW~]n~~~~~~~~~~~~~~~",
    // 0x3c
    "~~~~~~~~~^P~~~~~~~~~~~~~~~~f~~~~<8JXGAOFMiybSKQ'RJNWY]XZ^bb{:AKH"
    "V4D1GDIJ8EHR3CHFCVGAC:MPNIQYSZb@~1828CEC:<PF3>CB8M@14=COFVTSbb]~"
    "quutwxwvtxuuwsyuttzzutzzzxyxz{vtywzzqvrtswswuwuvqutvttvvrxtwwttv"
    "~~WOVY~~h~~~~~IMMS~~~M|_tu|{~~t~ERPUNDEKMNJB@B~~s~~~~~~~~~~~~~~~",
    // 0x3d
    "~~~~~~~~~U7~~p~~~~~~~~~~~~~c~~~~.T)M<EH<GXG|KFPDB>GHJQPLKSNI@'<T"
    "TLO@HKBDUHYNMK>MJbJDCIJNTRND<M^QAGFBGHFEA@TNHDGFJULDFIFOJFON]QB~"
    "ruutwxxwuxuuxtyvutz{vu{zzyyxz|vuzw{{rvsutxtxuwuvrvtwutvwsxtwxutw"
    "~~M]^Y~~~~~~~~ScN[a~~v}uc`|{~~t~MNFZUKLRUUzc`~~~s~~~~~~~~~~~~~~~",
    // 0x3e
    "~~~~~~~~~@)~~b~~~~~~~~~~~~~j~~~~-ZBBKH:@>7RI669>DFIHJNGMNP=E,A8Z"
    "V8A;;@>;B=KD=;<=7K=88D@BAJJGKB~:M>A<@BACDANEABBE@MC=@EBI;JG<RT]~"
    "ruutwxxwuxuuxtyvttz{vtzzzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxttw"
    "~~HIMJYc~[~~~~Pc<G_P~v}LAK[_~~t~>GHMLGJLKJCHC]~Ks~~~~~~~~~~~~~~~",
    // 0x3f
    "~~~~~~~~~J+~~k~~~~~~~~~~~~~S~~~~+;4e;A>8538A>=>C[[[G^^J^F^4A7844"
    "JM8^_Z`aJGge_aF]0=<AHacJecY8;=zJKM=BJHA^N9eaJGCY5A@;KDNG4aeJ@Bm~"
    "^ba`cddcadbbd`fba`fgbaggfefeghbafdgg^b_a`d`dbcbb^b`caabc_daddaac"
    "~~Ndkk}x{pt~r~cf[`mqvciaDEih~~`~TYHNmgiijmfkjo~NC~~~~~~~~~~~~~~~",
    // 0x40
    "~~~~~~~~~TK~~x~~~~~~~~~~~~~`~~~~F~:rDP~GRNXuUUNlOHKSPkPkkkoKHTc~"
    "ADFC<E;9JACK>DEFItFDIKJSSLtxJK[;Z37/.95+74;853494D316499>:=DVMz~"
    "koomprqpnrooqmsonnttontttrsrtupnsqttkplnmqmqoqopkonpnnpplrnqqnnp"
    "~~_qxy~~~}~~~~pt]m{~~pvnnovu~~n~cZZw{u_vwztxw|~ym~~~~~~~~~~~~~~~",
    // 0x41
    "~~~~~~~~~[;~~k~~~~~~~~~~~~~~~~~~5jK~~^~QPESHBFKG@A@A@A@A@ALVMF>j"
    "R'557:=9C8D>381B:@251=<BD;GPZP~F]EG@BID8GEHD@E>@B@>ACDEAGGG~cZk~"
    "{~~}~~~~}~~~~}~~}}~~~}~~~~~~~~~}~~~~{~{~|~|~~~~~{~}~}}~~|~}~~}}~"
    "~~[VVQ~~j~~~~~l~y}~~~~~}}~~W~~}~dWUi~~~~~~ll~~~g|~~~~~~~~~~~~~~~",
    // 0x42
    "~~~~~~~~~S:~~~~~~~~~~~~~~~~~~~~~8~FVIldKF>cE:@=A6898999999@ODLZ^"
    "Q387808<A19D1:C5<:48:0>C>5A[;Q~;Z7BAD9<=:7;>:<A8;D:>>6<:D;<~bSc~"
    "swwvxzyxvzwwyu{wvv||wv|||z{z|}xv{y||sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~]CRSp~pX~~~~x|ju~~~x~vvw~}~~v~YOMZ~g~~~~|ad~~_u~~~~~~~~~~~~~~~",
    // 0x43
    "~~~~~~~~~Q=~~~~~~~~~~~~~~~~l~~~~4kDVXbSGQAP<=:9=;<;<<<<<;<FDAMUa"
    "O/52:/;D27A66;C,>;9816>BB>GZRQ~=P:GEECH<79G>@CD5DG@FEAH@FDGY`R~~"
    "vyyx{||{y|zz|x~zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yy{"
    "~~_F[Wf~lU~~d~{~ex~~~{~yjz~~~~x~cWSa~~~~~~~dY~~`x~~~~~~~~~~~~~~~",
    // 0x44
    "~~~~~~~~~M6~~h~~~~~~~~~~~~~p~~~~+O@WY_MIJBMD8;:=:::;:::::;>IB;KU"
    "N3996+9>A/DC<>A3@>::>9=AC=EYILY:S:DEF7EAC:BGEGF9@E@BFBFAACEQVM~~"
    "uxxwz{zyw{xx{w|xww}~xw}}}||{}~yw}z}~uyuxvzv{xzxyuywzxwyzv{wzzwwy"
    "~~]HSQq~~Vp~~~z}fw~~~y~wix~~~~w~dVQVbebi~~ZTU~~Zv~~~~~~~~~~~~~~~",
    // 0x45
    "~~~~~~~f~N5~~e~~~~~~~~~~~~~q~~~~+Z>[Z^VIKCRJ8>:B@>>@@=@@@=CHCD5Z"
    "P4:3166<D<FC77/A9=.16D9=6<FRGJ~;QHHHEII=EBIF@D>JHG=CFIEF=HJdSMg~"
    "y||{~~~~|~||~{~}{{~~}{~~~~~~~~}{~~~~y}z|{~{~|~|}y}{~|{}~z~{~~{{~"
    "~~^VWV~~e~T~r~j~k{~~~}~{^|~~~~{~jtTY~~~i~j~f`~~[z~~~~~~~~~~~~~~~",
    // 0x46
    "~~~~~~~~~T7~~e~~~~~~~~~~~~~o~~~~,~EzUP~L>ETF:<DE799::9:895EGB7^["
    "T478834DB0>C8@=/A>3;55@=A:C[TQ~=Y9DCA=BBC8B>=EA7CF:=@:E>E<A~pU~~"
    "swwvyzyxvzwwzu{wvv||wv|||z{z|~xv{y|}sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~_GVc~~~Y~~~~x|gv~~~xZvvw~}~~v~X^Qh~}~~~da^e~~^u~~~~~~~~~~~~~~~",
    // 0x47
    "~~~~~~~~~R9~~d~~~~~~~~~~~~~~~~~~.bAy^]^INAKB;=;5D<=EB<DD@8BKFHAP"
    "N5>1@/6;42=C:;195A26;54CEA<RFI~8U;DD<8F=8;DD5DB>DE9C@9E>;CCQbQ~~"
    "rvvuxyxwuyvvytzvuu{{vu{{{yzy{}wuzx{|rwsutxtxvxvwrwuwuuwwsyuxxuuw"
    "~~[EQLe~~XZ~c~w{WP]Z~w}uuv}|~~u~YVP[~|}g~~d`X~~Yt~~~~~~~~~~~~~~~",
    // 0x48
    "~~~~~~~~~O<~~o~~~~~~~~~~~~~~~~~~/lCz~UPHQENEEFCDCE>9>EBFFFENDCHd"
    "S.<CB)DEB0:DDA:2>@3@1:<C>A@UVK~<R9GE=:E@D>EA=DF;EFDCE@FCEBE]hR~~"
    "swwvyzyxvzwwyu{wvv||wv|||z{z|~xv{y|}sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~bHTP_~~P~~~~x|qv~~~x~vew~}~~v~aPTb~}d~~~|_]~~[u~~~~~~~~~~~~~~~",
    // 0x49
    "~~~~~~~~~XC~~~~~~~~~~~~~~~~~~~~~;tFgU`~LRGMIJDHGFG@GHIIIGJLWGO6S"
    "Q43/55339BFB46,/8D70/C8I=G<aSN~B~IGCAH>=GBEBD@7EEJC<=GHEGFG`[^g~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~dV]V~~b~v~~~|~Pz~~~|~zz{~~~~z~Z]WY~ch~~~e__~~b]~~~~~~~~~~~~~~~",
    // 0x4a
    "~~~~~~~~~s<~~y~~~~~~~~~~~~~h~~~~A~Isxv~KJ>t=RCD<98<;;9====]]IppR"
    "R473:27<:2:;89;75996338;:<;UvQ~G{2:<;87<68<:3=<87<=9;67:<78zei{~"
    "lppnqsrqorpprntpoouupouuustsuvqotruulqmonrnrprpqlpnqooqqmrorrooq"
    "~~HETS~~~~~~~~qujn|~~qwoopwv~~n~cMY]{uwwx{uy]}~]n~~~~~~~~~~~~~~~",
    // 0x4b
    "~~~~~~~~~M8~~{~~~~~~~~~~~~~j~~~~/_@[z[~DRAI>9<;:A@>AAB@A@AJGDKOS"
    "K4=4:/9670@@:=8=<8@18:@=@>;PJJ~6V3@A<5@:</@@<>>3A@;>@8@=@<A}_K}~"
    "nrrqtutsqurrupvrqqwwrqwwwuvuwysqvtwxnsoqptptrtrsnrqsqqssouqttqqs"
    "~~W=FK~]~O~~~~sweq~~~syqqryx~~q~aOPU~xyy{}w[[~~_p~~~~~~~~~~~~~~~",
    // 0x4c
    "~~~~~~~~~R9~~j~~~~~~~~~~~~~i~~~~0]><S~~HGAMG=7<AEFDCFEFFFHHJAF:^"
    "M1A97->;@+EC0DE3@D>666>BC3DWMI~4O;FEG:FAF6DFEDE:FGHEG@E=H=F_PN~~"
    "uxxwz{zyw{xx{w|xww}}xw}}}||{}~yw}z}~uyuxvzvzxzxyuywywwyzv{wzzwwy"
    "~~ZEWYc~~[~~~~z}sg~~~y~wdx~f~~w~WTSU~~^~~~fZZ~~av~~~~~~~~~~~~~~~",
    // 0x4d
    "~~~~~~~~~R;~~l~~~~~~~~~~~~~~~~~~1~@Y~^OGN>OD<A=:CC>CCEBCDDCJDJ<["
    "T-6<:-=CA1BA56A2/@A2;7>DABCVNM~9W2CAC9D9D8@DCDD6AEDAE;DBD@D~gZ~~"
    "rvvuxyxwuyvvytzvuu{{vu{{{yzy{}wuzx{|rwsutxtxvxvwrvuwuuwwsyuxxuuw"
    "~~ZBL]~~~T~~d~w{pu~~~w]uuv}|~~u~YQTZ~[}}~~`][~~Yt~~~~~~~~~~~~~~~",
    // 0x4e
    "~~~~~~~~~N8~~g~~~~~~~~~~~~~m~~~~-R@]bS~AEBLI<=<C;<GFHGIIHKDIEKNX"
    "J4C4/180E6D<9=@2ABB..49GF7FbEGd;R:HHF<=FC=B@=EH6AIEDGB>DICDYQL~~"
    "vzzx{}|{y|zz|x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w|y||yy{"
    "~~`FUUo~l`~~~~d~fx~~~{~yyz~~~~y~mUS_~e~c~jdY^~~Yx~~~~~~~~~~~~~~~",
    // 0x4f
    "~~~~~~~~~T<~~p~~~~~~~~~~~~~r~~~~1~Gee~~NOHPJDAFFGHFJIIHIIJIWKUUc"
    "Q=:60>09E;D@72,;2A,53166CDF[ZO~<dHAGGHDEFEHFDCAF=ICEEDF@HGH~eX~~"
    "wzzy|}}|z}zz}y~{yy~~{y~~~~~}~~{y~|~~w{xzy}y}z|z{w{y|zy{|x}y|}yy{"
    "~~c]RY~{r~T~~~|~uy~~~{~ykz~~~~y~dgW~~~~~~~~b~~~dx~~~~~~~~~~~~~~~",
    // 0x50
    "~~~~~~~~~D9~~~~~~~~~~~~~~~~~~~~~5~Dz~V~KIDTFADB>CBADDFEDDE@JDED["
    "S0B;</@=:3E;0;903B.223@CC4DRKL~7V5DDD:DC><DD@FD8EE6D=;CCD=D``O~~"
    "swvuxyyxvywwyu{wvu{|wv||{z{z|}wv{y||swtvuyuywxwwswuxvvwxtyvyyvvx"
    "~~ZEMM~~aSo~~~x{qu~~~x~vdw~}~~u~bVWW~|~g~~{~d~~du~~~~~~~~~~~~~~~",
    // 0x51
    "~~~~~~~~~T=~~y~~~~~~~~~~~~~~~~~~>~ETJw~JUCt<FPE<65;>;=7;<=T]H>]Z"
    "N.6:97=<;9:9;:<==7;84.5<:;=yvR~DR:><=>=0<<>26=>46<=8<7=;<;={X{{~"
    "mpporssrpsppsotqoouvqouuuttsuwqouruvmqnpososprpqmqorpoqrnsorsooq"
    "~~]VKT~~lO~~~~ruko|~~qxoopwv~~o~dhoy|vwxy|uzx~~{n~~~~~~~~~~~~~~~",
    // 0x52
    "~~~~~~~~~P8~~g~~~~~~~~~~~~~r~~~~-`AZ_aSEHBKH;>@BB;GEGCHFEBGJB@Jd"
    "O0@7:,;6F0E7;591;D73389AE6GYFD~;T@HIE6>F@@FB9FG;>IIAC>ADF@D~]J~~"
    "vzzy|}|{y}zz|x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~_GT_l~~U~~d~{~jy~~~{~ykz~~~~y~ebX`~~e~~~~hb~~^x~~~~~~~~~~~~~~~",
    // 0x53
    "~~~~~~~~~R6~~d~~~~~~~~~~~~~i~~~~+U;MRY~CJ>JH7B7;DCCEDGHBDH7F>CPT"
    "L688>.@B61FA5;<48C=2/4=CD:FQKG~9U:I>I8IE>;H@AEF;>GEI9<D>F>GW_J~~"
    "vzzy|}|{y}zz|x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~[EUNg~~T~~d~{gty~~~{Yycz~~~~y~nUTb~j~b~~~__h~`x~~~~~~~~~~~~~~~",
    // 0x54
    "~~~~~~~~~Q9~~o~~~~~~~~~~~~~s~~~~.QBSNcSGGDII;>=BB>DHIIHKHIFCBHJZ"
    "O2F=>/=E+.HC:<C17G3559B:<7FLKJ~8U;IGG>JI7@I=CIJ<FI=@IAJGH>IUhM~~"
    "x{{z}~}|z~{{~z~{zz~~{z~~~~~~~~|z~}~~x|x{y}y}{}{|x|z|zz|}y~z}}zz|"
    "~~ZEVKi~~ZW~~~}~vz~~~|~zl{~~~~z~oWU^~~fl~~~c`~~`y~~~~~~~~~~~~~~~",
    // 0x55
    "~~~~~~~~~d<~~f~~~~~~~~~~~~~o~~~~1]By`Z~IlGMEFH6C;9DCC<CDDDSOGMRN"
    "O6346594C5@=130A5=///@=C<CB^XN~C~@ACBDE6D>D:9A9A@D@8>BDB=AB~~~~~"
    "svvuxyyxvyvvyuzwvu{|wv|{{zzy{}wv{x||swtvuyuyvxvwswuxvuwxtyuxyvux"
    "~~bWVP~~]~~~~~x{qu~~~w~vev}|~~u~jX_`~d~~~~{a~~~gt~~~~~~~~~~~~~~~",
    // 0x56
    "~~~~~~~~~SA~~}~~~~~~~~~~~~~~~~~~>XFw|d~L<EOCKCDA7><=;@8B@7JTFKR~"
    "N0:;<)8<B18A@:87=<98878A><@KWL~@~5ABA89A96;8:7@==BA<;7@=@68M`m~~"
    "pttruwvusvttvrxtssyytsyyywxwyzusxvyypuqsrvrvtvtuptsussuuqvsvvssu"
    "~~_GRZe~~Z~~~~uynr~~~u{sst{z~~s~g_]|~z{{|~y}a~~ar~~~~~~~~~~~~~~~",
    // 0x57
    "~~~~~~~~~W=~~n~~~~~~~~~~~~~~~~~~2~EwMS~FLDQBBC<@@7@A:1@BB9KKTZ_Y"
    "Q/>;@3691-;A==50A869@:9;A:7gJS~AW8B@;8BB98B><BA8BA<ABBB=7@Baa~~~"
    "pssruvvusvttvrxtsrxytsyyxwwvxztsxvyyptqsrvrvtustptrusstuqvsvvssu"
    "~~dFOW~~~~~~~~uxnr~~~u{sstzz~~r~gl[|~y{{|~x}a~~dr~~~~~~~~~~~~~~~",
    // 0x58
    "~~~~~~~~~L;~~|~~~~~~~~~~~~~k~~~~3~=uEL~JOAHBF7@@3233:3:98:GQ>KR~"
    "O354849@=53AA46@38481><@8<:XEI~8L=B>@A8A9@B=>BAA=B@>>@B@@@<``L}~"
    "orrqtuutrursuqwsrqwxsrxwwvvuwysrwuxxosprququstrsosqtrrstpuruurqt"
    "~~UVU|~~~Z~~~~twmq~~~tzrrsyy~~q~V^UZ~c`z{_`ZX~~Yq~~~~~~~~~~~~~~~",
    // 0x59
    "~~~~~~~~~Q5~~_~~~~~~~~~~~~~~~~~~)Y<^a^~CP@LC5<8AA@49CBBBBBEABFH~"
    "K7=@A:@@B8B>:;;.5=54:=>44A8}GI~:O=BCC=C:B@BCB:7<BCC@A>B@A=A~[R~~"
    "pttsvwvuswttwrxtssyytsyyywxwy{usxvyzpuqsrvrvtvtupusussuuqwsvvssu"
    "~~jHWte~~X~~~~byns~~~u{sWt{z~~s~XiYe~_{{}~b^X~~Zr~~~~~~~~~~~~~~~",
    // 0x5a
    "~~~~~~~~~Q>~~z~~~~~~~~~~~~~i~~~~<~AtZw~JVGN>FEJ>=85;@>@@@@[TQK]~"
    "K7;5<08198;>=<@;<8@0<=8.0>>UXD~=^9@>>:<::5=<829<4@><=<8<>8>{z{|~"
    "mqqprtsrptqqsouqppvvqpvvvtutvwrpusvvmrnpososqsqrmqprpprrntpssppr"
    "~~YHMZ~~~R~~R~rvko}~~rxpWqxw~~p~eiXT}w^xy|vzZ~~Vo~~~~~~~~~~~~~~~",
    // 0x5b
    "~~~~~~~~~N1~~u~~~~~~~~~~~~~a~~~~.B<4A=H9AoGA:0>K249>:EAE<D8N9<XV"
    "H:>;<=@AE<AC@=;<;O=:;FBEHFL34.<=1:@<@A>DN:HA=A9;>MC;BFEJKHCGMUw~"
    "illknoonlollokpmlkqrmlrqqppoqsmlqnrrimjlkokolnlmimknlkmnjoknolkn"
    "~~IORR~~e{Y~}~EO@Jx]~OUlVUss~~k~EGFIKBEKHAQPQY~wM~~~~~~~~~~~~~~~",
    // 0x5c
    "~~~~~~~~~R3~~h~~~~~~~~~~~~~~~~~~9W4Q>E7<7><IN*:6EDMHllllllILS[ZJ"
    "FMTI]In[]ZusKM=UGIkHXIXVsqQ6:HOACCEBC=)J=hsHKO0Q;v=;A3EE4oJBFBS~"
    "loonqrrqoroprntpontupouttssrtvpotruulpmonrnrpqoplpnqoopqmrorrooq"
    "~~Sryy~~~~~~~~qtjn{~~qwo]pvv~~n~WhOY{uwwx{tyx}~`n~~~~~~~~~~~~~~~",
    // 0x5d
    "~~~~~~~~~O*~~a~~~~~~~~~~~~~Z~~~~*R;PDN{>-28A4@5Bggghhhhiii70@BDG"
    "sU]XV]^ad^bXSRQTWr_QYlenYN^4=7UNGGDEJFNGKCRY@WNIIsRICPUmMl>CFAw~"
    "illknoonlollokpmlkqrmkrqqppoqsmkqnrrimjlkokolnlmimknlkmnjoknokkn"
    "~~M^ev~Y~z~~}~nYgkx{~mtkXlsr~~k~MdFNxXRtuxqRQz~SM~~~~~~~~~~~~~~~",
    // 0x5e
    "~~~~~~~~~>;~~f~~~~~~~~~~~~~T~~~~2C877AI32>aF=37358;=@C878F7ED7DI"
    "U9E993BAB@C;I;H5@bA;@[E8@_D/.67:C;C9;@=DY@a]<=TB;dE=@C]^:[aR9II~"
    "X]][_`_^[`]]`[a][[bb][bbbaa`bd^[b_bcY^Y]Z_Z_]_]^Y^[^[[^^Z`[__[[^"
    "~~I_ggxswkp~n~_bW[ilr^d[[]dc~~[~PTFEicddfhbgej~hZ~~~~~~~~~~~~~~~",
    // 0x5f
    "~~~~~~~~~_@~~r~~~~~~~~~~~~~j~~~~=Y@JSQeE;BLeFOFPB@A<FGFKL]NFITNX"
    "U6:4999<:8CC98987L748=9@=LHCNL~,Q4526959;6GB87696G812:9<@K@V[J~~"
    "twwvyzzywzwxzv{xwv|}xw}||{{z|~xw|z}}txuwvzvzxywxtxvywwxyuzwyzwvy"
    "~~aTYZ~~q~t~~~RYCMPfPNXHKLP]~~v~FDI~~ht~~~ZZWU~~R~~~~~~~~~~~~~~~",
    // 0x60
    "~~~~~~~~~V/~~t~~~~~~~~~~~~~c~~~~-N6K=1P9C=EP8<4A:=>A@@@>A@@ADJSW"
    "G<8@@AADJCD`BCCFBSD8=AIJRPSJG0SA.94686:<><<C=8::;P88:=9:EO@JRPF~"
    "gkkilnmljmkkmiokjjopkjpppnonpqkjomppglhjimimkmklgkiljjllhmjmmjjl"
    "~~Rctt~~~y}~{~WWVUwz~lrjjkrq~~i~^ROKZUSZsZWTWW~Zi~~~~~~~~~~~~~~~",
    // 0x61
    "~~~~~~~~~W4~~a~~~~~~~~~~~~~w~~~~0^D`Z^hIJFWLC@>HA@@AAAAAAAFMES<["
    "BHKHJKJAHMMLLKJMMKLHKMJ;CMMQKSkAQ:534<94<4@8/2-B7D/2/89=@9>gYS~~"
    "{~~}~~~~~~~~~}~~}}~~~}~~~~~~~~~}~~~~{~|~}~}~~~~~{~}~~}~~|~}~~}}~"
    "~~XBECaXRMOlR~~~g}~~~~~}}~~~~~}~jNS_~~~~~~~~e~~e|~~~~~~~~~~~~~~~",
    // 0x62
    "~~~~~~~~~W<~~~~~~~~~~~~~~~~m~~~~6qC_Vc`CHCRGA=6=::67::::::CPLPD^"
    "BBFBDFC:@GGFFFFGFEFBGFC;>GFSMO~@M0883/9<>/8@0572>D47</B><5AXSR~~"
    "uxxwz{{zx{xy{w|yxw}~yx~}}||{}~yx}z~~uyvxw{w{yzxyuywzxxyzv{wz{xwz"
    "~~Z<FFVQVHVc~~z}sw~~~y~xwx~~~~w~eGR^~ci~~ecc_~~_w~~~~~~~~~~~~~~~",
    // 0x63
    "~~~~~~~~~V;~~g~~~~~~~~~~~~~_~~~~5`AY`RUEEBHHB=;<=<99=<<<<=DNJII^"
    "C=FCFHF=BFHHHHHHHHHHHHIJGJIRKS~=P0;6;/<@/3B338<+:E5:16CBE:@YWV~~"
    "w{{z}~}|z~{{}y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~R@GKXUPKNh_~|~uz~~~|~zz{~~~~z~YKPT~~~~~~~e`~~^y~~~~~~~~~~~~~~~",
    // 0x64
    "~~~~~~~~~L7~~Z~~~~~~~~~~~~~c~~~~-U9Q_R^B=@NH<<9B<<;;<<<=<==HE>;U"
    "CBE;EEB9<DFFIGFEGGGDGIH>AJINDIZ9J1:;5+9<;/=@9==2>F67<6AAB<AQUJa~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~M=DCWRcHVe~i|~ez~~~|^zg{~~~~z~VKLTlchd~~^VZi~Ty~~~~~~~~~~~~~~~",
    // 0x65
    "~~~~~~~~~P6~~X~~~~~~~~~~~~~f~~~~-U8QWVQD;@QM<=9;BBABBBBBBB=EC::W"
    "BHHFHFGKFHNLIJJKHKJDHKKIGMNMDIf:I583275:B;@<36/>8>.02A:<6;AUTJb~"
    "|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~|~}~~~~~~~~~|~~~~~~~}~~~~~~~"
    "~~QEHEbXRPMmV~~mmj~~~~~~f~~~~~~~eQOV~~g~~~md^~~Z~~~~~~~~~~~~~~~~",
    // 0x66
    "~~~~~~~~~P9~~Z~~~~~~~~~~~~~g~~~~-ZAcVYcEC>TG<;6A;::::9:;::CHI7OY"
    "GC9EFFGGG;GHFFFG>A6CB>AE@@@OLO~AJ298833@@-BB4@=/AD3:45CBD;DeTO~~"
    "uyyx{|{zx|yy{w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~N=HHYR]JTf~~z~sf~~~z~xxy~~~~x~XNT[~~f~~~ca]~~dw~~~~~~~~~~~~~~~",
    // 0x67
    "~~~~~~~~~T6~~`~~~~~~~~~~~~~i~~~~.W;[]YUE@@QE9:94EEDFEFHHBECHC;DR"
    "A5@DEAEFF4E8A@CEB@@C@AACA;<NDK~:O2:69.A951@>7533=C4493B=C<>NQJW~"
    "vyyx{|{zx|yy|x}yxx~~yx~~~}}|~~zx~{~~vzvyw{w|y{yzvzx{yxz{w|x{{xxz"
    "~~K<EGSR_JG~g~{~NT~~~z~xjy~~~~x~[IT[~j~~~~ga^~~aw~~~~~~~~~~~~~~~",
    // 0x68
    "~~~~~~~~~X9~~a~~~~~~~~~~~~~n~~~~1^9[ZVKFABTG>C;EADB=BDFHFGDJFCAX"
    "ABDDGEDFGAGEEEFEEBEDFEGFDAAKLO~<L-::;*=A<0>@7=<1<D4;/4A=D;ARSN~~"
    "uyyx{|{zx|yy{w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~K:EFLRYIIff~z~sx~~~z~xey~~~~x~^CPZ~~~~~~f~^~~[w~~~~~~~~~~~~~~~",
    // 0x69
    "~~~~~~~~~`8~~s~~~~~~~~~~~~~p~~~~5cGekhmMTGUKED@GJJJKGLKKBLKOIQ:T"
    "E=<KIKJKLJGKHIBKKJLKKKKLJJJ]PN~EX3525445B@=715+07C5/0@6@<=9~ZY`~"
    "z~}|~~~~}~~~~|~~}|~~~}~~~~~~~~~}~~~~z~{}|~|~~~~~z~|~}}~~{~}~~}}~"
    "~~Z=EB[VPOMkR~~~jj~~~~~}}~~~~~|~dINe~~~~~~fdh~~f|~~~~~~~~~~~~~~~",
    // 0x6a
    "~~~~~~~~~g:~~{~~~~~~~~~~~~~~~~~~3fEuzk~LOC_@@E@>@A@>@AAA>BLPKLRc"
    "<;>@@=@A@;A>>>@@A<>@>@@@=:6R^O~FS.586-;9:28:99928=9/83;:=;<}ST}~"
    "orrqtutsqurruqvrqqwxrqwwwvvuwysqwtwxosorptpurtrsosqtrqstpuqttqqs"
    "~~I6=;SNWDP`E~twmq~~~syqqryx~~q~fGaz~xyz{}[|z~~}p~~~~~~~~~~~~~~~",
    // 0x6b
    "~~~~~~~~~T6~~a~~~~~~~~~~~~~n~~~~0V;[WdXG@9ND:@9ADCCECBD=D@EHDEKW"
    ";;C@C@>DB;9<BB<BAB@BBB=D@B8KGL~2J/;;9.>7:0<97;929A7354<:>;>XXN~~"
    "svvuxyxwuyvvyuzvuu{|vu{{{zzy{}wu{x{|swsvtxtyvxvwswuxvuwxtyuxxuuw"
    "~~S7ABUNLFC`~~m{qj~~~w}uu]}|~~u~WIS_~|c~~~[d^d~Yt~~~~~~~~~~~~~~~",
    // 0x6c
    "~~~~~~~~~R:~~_~~~~~~~~~~~~~h~~~~2Z=@U]VD@DRIAB7<CGFIHIGJIA>JGG@V"
    "@EEDFFGIH<HGFFADHECDHFFJDB=RIN~9N.:;6-6=>-;>0==1:FA533:@D5A^TP~~"
    "x|{z}~~}{~||~z~|{z~~|{~~~~~~~~|{~~~~x|y{z~z~|}||x|z}{{|}y~{~~{{}"
    "~~O:BHWWZHWf~~}~Pz~~~}~{e|~~~~z~bHOW~~l~i~`i_~~Yz~~~~~~~~~~~~~~~",
    // 0x6d
    "~~~~~~~~~V6~~c~~~~~~~~~~~~~l~~~~1X>[^NWHBCTI:D88FDBGBEGHF>HJGJBX"
    "AEHCEF>IH@GHFFBGFC@GG=:GGFBSIOf<S,4=;,A@=1A@41=01DA8=7AB>:DVWO[~"
    "vyyx{||{y|zz|x~zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yy{"
    "~~W:CGXQ[FTdM~{~^x~~~{~yyz~~~~x~_HL[j~fj~~Z~]~~[x~~~~~~~~~~~~~~~",
    // 0x6e
    "~~~~~~~~~R5~~^~~~~~~~~~~~~~h~~~~.X=^PUX=ABWK@97BJEJGKLKJLKBHDC9T"
    "=FHHJJILIEFJHGCIJCCGIJEJGJENDK~:N1A4008/@2>::@82>FB1.6<DG:BYRIh~"
    "z}}|~~~~}~}}~|~~||~~~|~~~~~~~~~|~~~~z~{}|~|~}~}~z~|~}|~~{~|~~||~"
    "~~S<DJZVTMWgV~~~x|~~~~~|n}~~~~|~bNO]~~n~~~bkkg~_{~~~~~~~~~~~~~~~",
    // 0x6f
    "~~~~~~~~~]9~~`~~~~~~~~~~~~~h~~~~1[D~]e[KGHVKDB<EKKJJKLIKJKEOIPQ]"
    "ACIGIIIJKGGBJIJJIIJHIJIIHCBTLS~BV9851<56A:<93/,74C,43377BA@fZSe~"
    "y}}|~~~~|~}}~{~}||~~}|~~~~~~~~~|~~~~y~z|{~{~}~}~y}|~||~~z~|~~||~"
    "~~VCGD]VXNIjT~~~c|~~~~~||}~~~~|~fNU]~~h~~j~~g~~d{~~~~~~~~~~~~~~~",
    // 0x70
    "~~~~~~~~~O:~~t~~~~~~~~~~~~~e~~~~4_@QVVUF@>LH>B;BEECGFHHFFG6FG;;S"
    "DCB@GEEHH@HBBFGBFEGDGEGGG@>NEL~<O.7<;,>=63B=2>>04D/223B>E6CURK~~"
    "vyyx{||{x|yy|x}yxx~~yx~~~}}|~~zx~{~~vzvyw{w|y{yzvzx{yxz{w|x{{xxz"
    "~~U;EEYRNJJc~~{~lx~~~z~xxy~~~~x~]MPX~~~~~j^ZYg~Yw~~~~~~~~~~~~~~~",
    // 0x71
    "~~~~~~~~~N7~~x~~~~~~~~~~~~~~~~~~2PASwv[FFB[==G:===<==<===>KKJRVS"
    "K9<9<<<>>3<43==<=;=<==<<<=;GMF~=S7989999989:9:99::889*:7:::HRZZ~"
    "loonqrqpnroornsonntuontttssrtvpntqtulplomqmroqoplpnqonpqmrnqqnnp"
    "~~T9CB~O~EC~~~qtjn{~~pvnnovu~~n~cFU[{uvwxzty]|~[m~~~~~~~~~~~~~~~",
    // 0x72
    "~~~~~~~~~P9v~Z~~~~~~~~~~~~~g~~~i/U=]X_TD=>OJ>A:9KIIJKKIJJKBHBB@W"
    "=EJGHHIKKFKJIKIIGLFHGKEKJJGLEMf<I/;87,=2A.D::550>F5445;@G6BVPHj~"
    "y}|{~~~~|~}}~{~}|{~~}|~~~~~~~~}|~~~~y}z|{~{~}~}}y}{~||}~z~|~~||~"
    "~~S:DGVQYK[gg~~~w{~~~~~|g}~~~~{~_LSY~~~~~~jgb~~b{~~~~~~~~~~~~~~~",
    // 0x73
    "~~~~~~~f~P5~~Y~~~~~~~~~~~~~R~~~~,U8MWKU9><KJ;<66GEIEKKGJHK6FA:ES"
    "=DHFKHHKK>GCHHJIHJKIIKHKHGCGCH`<J5@7@.>@41C56==55D92.4:;H:BOOL~~"
    "z}}|~~~~|~}}~|~}||~~}|~~~~~~~~~|~~~~z~z}{~{~}~}~z~|~}|~~{~|~~||~"
    "~~D>GJYP]LUge~a~p|~~~~~|a}~~~~|~QLCJnfjnd~bZNd~M{~~~~~~~~~~~~~~~",
    // 0x74
    "~~~~~~~~~N8~~[~~~~~~~~~~~~~h~~~~.T;WUYWD=>KK;;9=HDHCJKDLFMBBC<=V"
    "BEIEDCEHIAMIFFHJEIGCEHJJIFEKCI~9I0A:<.>D//D@;:A15I1535C>A4AYSLd~"
    "z}}|~~~~}~~~~|~~}|~~~}~~~~~~~~~}~~~~z~{}|~|~~~}~z~|~}}~~{~}~~}}~"
    "~~Q<DFWVSLNhkc~~x|~~~~~}h~~k~~|~[KPW~~k~~~a`^k~Z|~~~~~~~~~~~~~~~",
    // 0x75
    "~~~~~~~~~Y8~~b~~~~~~~~~~~~~l~~~~4dB}~^cIRHQGAH9D@EDDGHEHEHJQCUU^"
    "EDHDGDIHH=GDEGGHHGIIGHHHDA:]SO~Hh3065277@4@802/=4C///>>=<@>iW]`~"
    "vzyx{||{y|zz|x~zyy~~zy~~~}~}~~zy~|~~vzwyx|x|z|zzvzx{yy{{w|y||yy{"
    "~~S@CCXTRKTdT~{~tx~~~{~yyz~~~~x~_HSX~~~~~~[g]~~_x~~~~~~~~~~~~~~~",
    // 0x76
    "~~~~~~~~~Q=~~~~~~~~~~~~~~~~e~~~~5kAxQX~GGESDA>@:A<ABA@BDACMOLH>V"
    "@AC:CCDDD>C:BDEECCCBDCDDB>;IDL~@X,579*;<@->><6:3=A9:<8>>@;@UQ_~~"
    "ruutwxxwuxuuxtyvttz{vtzzzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxttv"
    "~~Q7ADVSZGSc~~wzpt~~~v}ttu|{~~t~^GW_~{}}~~z~c~~`s~~~~~~~~~~~~~~~",
    // 0x77
    "~~~~~~~~~V;~~e~~~~~~~~~~~~~~~~~~2^@xbX~E=GZB@C2ABBBA@CDDACKMIDO_"
    "C4=@B<CCA=C<A<BABAB@CACC@=<PHQ~;O.9::1=63->;9>62:A66=:@/@:>TPU~~"
    "ruutwxwvtxuuxtyuttzzutzzzyyxz|vtzwz{rvruswswuwuvrvtvttvwsxtwwttv"
    "~~S:EEVNTFQ~~~wzpt~~~v|ttu|{~~t~^DUb~{||~~Z]]~~_s~~~~~~~~~~~~~~~",
    // 0x78
    "~~~~~~~~~S;~~o~~~~~~~~~~~~~f~~~~3^;NG@PF=:M@:86=2677778877@FCCKX"
    "A788887CB@ACA>AA@BBBBAABCCCNGEb;L3;6949=:3@=95=;3@>20<;=;=;NLF~~"
    "qttsvwwvtwtuwsyutsyzutzyyxxwy{utywzzqurtswswuvtuqusvttuvrwtwwtsv"
    "~~R=IHWRVKU~~~vbos~~~u|tsu{Q~~s~MGQT~z|e}~y_Z~~Vs~~~~~~~~~~~~~~~",
    // 0x79
    "~~~~~~~~~P5~~V~~~~~~~~~~~~~c~~~~+R9ZaVSC<@PD;=8@DCEDADEDDD=FAB:T"
    "<;8BBCCCE;D@>A@BACBBCBCB>=:K>H~:G18896<;=7=:7754-B635;>:A><QML~~"
    "svvuxyyxvyvvyuzwuu{|wu{{{zzy{}wu{x{|swtvuyuyvxvwswuxvuwxtyuxyuuw"
    "~~P:DAUO[ET~~~x{qu~~~w~udv}|~~u~ZIOT~|}~~~{ZX~~]t~~~~~~~~~~~~~~~",
    // 0x7a
    "~~~~~~~~~g8~~{~~~~~~~~~~~~~~~~~~1^ATS[_FC@Z@>F==>><@@@AA@ALQILOX"
    "=<>=A=@@@7>>;=@>A@>A@>@A;;7UJJ~@P/784-;97/;96974:=:796:;<98[N_X~"
    "nrrqtutsqurrtpvrqqwwrqwwwuvuwysqvtwxnsoqptptrtrsnrqsqqssouqttqqs"
    "~~P7<@TKSDR`V~swlq~~~syq`ryx~~q~fIU_~xyy{}w{z~~|p~~~~~~~~~~~~~~~",
    // 0x7b
    "~~~~~~~~~A&~~t~~~~~~~~~~~~~`~~~~/GAn5Iz;LWI@OBBN=<CGMWghSgMPJRSW"
    "B>@A=A><I@TBCDC><KA=;CAV<RNE<tG8v<==;>:FC8MG>@<=9K@6<BBHFWFCP5v~"
    "gkkjmnmljnkknjokjjppkjpppnonprljpmpqhlhkimimkmklhljljjllinjmmjjl"
    "~~Vmua~~~C~~|~mp^jwz~lrjjkrq~~j~SIOUw[[rtvpXsx~vi~~~~~~~~~~~~~~~",
    // 0x7c
    "~~~~~~~~~L:~~v~~~~~~~~~~~~~a~~~~$VAUBSM@IM@NO8DHOGRVhiai^OLJM@Q~"
    "sCJSFOKaKEOpKTNTNrFQHHQnKVqG>KFOwHMFHNMIMEpRGIJKGXFDJIJVGLUw3Rw~"
    "illknoonlolmokpmlkqrmlrqqppoqsmlqorrimjlkokomnlmimknllmnjolnolkn"
    "~~Xbvv~~~{~~}~nq]kx|~mtlkmss~~k~`eT]xrttuxqvuz~wk~~~~~~~~~~~~~~~",
    // 0x7d
    "~~~~~~~~~@)~~t~~~~~~~~~~~~~[~~~~-R3W:rz:E4QG)=;8fffgggWhhg>2:KFR"
    "OTZgidjkjTqdTSgfOpgPfjTSKmdIBF~ECPTWJSTJWMokVJPdOTdScTWlJjQ9S<K~"
    "hkkjmnmljnkknjokjjppkjpppoonprljpmpqhlhkimimkmklhljljjllinjmmjjl"
    "~~Omuu~~~y~~|~Xpfjwz~lrjUkrq~~j~WcIOwWrrtvpusx~Wi~~~~~~~~~~~~~~~",
    // 0x7e
    "~~~~~~~~~N9~~t~~~~~~~~~~~~~c~~~~5|CnNOzAIIPqbhV@KNVPgVggggQSkkQ~"
    "qbiQhdiWiSpnhSOWOpPNeWWmnlotFQ~GuFCCJNWgNcGFCELKWqKE^SE[l[nutQ#~"
    "gjjilmmljmkkmiokjiopkjpponnnpqkjomppgkhjimimklkkgkiljjklhmjmmjjl"
    "~~W`tt~~~y}~{~loeivz~lrjjkqq~~i~Vc<UvprrsvoWsx~ui~~~~~~~~~~~~~~~",
    // 0x7f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x80
    "~~~~~~~~~e8~~~~~~~~~~~~~~~~~~~~~2^U|~Y~SQLf~GIGStttuuuuvvuHTMWTa"
    "~qp_krxbf]q}whfhx~ueoj{e|n~~~X~R~TSYSUTQTRWNQQMSTaNPTTXJ]TX~~~~~"
    "8:;G9;@FHC@3:.FD9@BE::>F@7=;9=;EE9RECGEDOFF@88@7B;<GXU<;7C4;;<;G"
    "~~UIWQaR~LT~~~8>/6EHR5GxKSR`~~@~.41LHBCIFJBD@H~8C~~~~~~~~~~~~~~~",
    // 0x81
    "~~~~~~~~~f3~~~~~~~~~~~~~~~~~~~~~.XNycM~RIIzfAJATZWf_rcrrc[DNIWPY"
    "|YbX`XtUbWR[WRT[X{WWT][^`XSW|V~PZLJHHMKLJHHHCFAKJVDFEILKTIM~~o~~"
    "EIEM@KIJKKAA@EGAMJRFBBJ=P<HBHHMAHNJEJLA>DHB@DI<>FNHKJKOI@KMRLK=E"
    "~~OCFHZL~FJ~~~3901EC~:Hu68DB~~t~)4/CGACDCG>HCC~HA~~~~~~~~~~~~~~~",
    // 0x82
    "~~~~~~~~~c2~~~~~~~~~~~~~~~~~~~~~.VOyaS~RNHe|BDATU]`rrrrrrrEPKYLY"
    "}^k_fo[]]a^mfaZXX{h^_Yfbywp_|V~UZGRPPOSOLKUIRPKGRWQQMJVTZMS~~~~~"
    "OHHNLNMPJGB@AKNMNO=CNTP{CKNPMSSOJDFE=TGHDGFK@HMADGHDFGNADA@DMKND"
    "~~UFJL~MkJI~`~FF.3A@~3BF9;EC~~/~*10CFC@BDE@MMP~5>~~~~~~~~~~~~~~~",
    // 0x83
    "~~~~~~~~~a:~~p~~~~~~~~~~~~~~~~~~5`Sz~b~YWOo^FQETrhfssssttsMWKaXZ"
    "~il^tpnwgr}{pneTg|sdjvqyzfo[}Y~W~VTRPUVRXQXWPNKVTXJPNNVWVXT~~~~~"
    "GCwCNGHGADMRJMLD16:727=91<6566<B5388<<@<9=;<<>:@BVX>UQMQMLUS=CUx"
    "~~VMUYZUPQYe~~6724FN~@Jv>=OC~~2~15/CDDCDGIAMKS~M>~~~~~~~~~~~~~~~",
    // 0x84
    "~~~~~~~~~^8~~}~~~~~~~~~~~~~~~~~~1aOc|Z~VILx{DVEToYYdpppqdpNWR[Ee"
    "{cj`bjcbYZi^]]VacyXZ]dvvdicXzU~E~QTLQUQNRSUQOOFRRVOGORURWPO~a~~~"
    "7><7@:;:=8A68@;=<=6AAAA@@A>A>ABBA;BB>B@AACAABCAC=>ABAMHPFMNROJOM"
    "~~OHNJ~N~IN~~~/869INZ9Is11;5~~3~/18>@9:==@=>:B~F:~~~~~~~~~~~~~~~",
    // 0x85
    "~~~~~~~~~g7~~|~~~~~~~~~~~~~~~~~~0]Pv{y~OVKwyBGAUm[[oooooooHVP]S]"
    "zjcejllg^ayvWl_clx_fdruuvdx`yK~Q]SSDKQTOVSRODSPWQyONNQWRYTO}|T~~"
    "SGN=KILKFHM8K@PJILNJPHLQ>GLTGPQQQ29DM5A8B8>D=B8CG>D9G6CEBKKNHQHL"
    "~~PMNK]X~SN~F~6535B@~=Gr02=5~~A~+09EG;>@AB=;DI~G9~~~~~~~~~~~~~~~",
    // 0x86
    "~~~~~~~~~w1~~|~~~~~~~~~~~~~~~~~~/`Pv{W~ZLIwzCAAVcncocooppoFPKssT"
    "z`mc_ics^nynhcUbmy^id`umvuxXyZ~NdL_fVPX[aTVWW_]O^zWV[JZmtsX~|E~~"
    "pRIMRCTKOKJJBCOQAJ;I=KLIHFHLHTMHLILPNKIJ9NJ6HLL7KJIHLIG<@LCL7KLL"
    "~~YdMR~~~~V~X~8=46GEU9Fr./32~~1~,0BAC>@ABA;E>M~M:~~~~~~~~~~~~~~~",
    // 0x87
    "~~~~~~~~~x4~~}~~~~~~~~~~~~~~~~~~-YPw|d~UOHTZ@I@QoooppppqqpFLPeOV"
    "{ZgpYUstbVzxrtclnzlcosvvZvybzT~KbGRMODQSHERPORHOOXRPMIRVWSP~}~~~"
    "KNILORGPRDJN<CLEVLLZOLOMGLRRNKZKNCPJLP>@>E>C@CBD@@=>BBGA>>:CDECC"
    "~~SIKK~U~P]~Z~8<38FB~FOs77BB~~.~(4:C;9=CBE=LKK~J<~~~~~~~~~~~~~~~",
    // 0x88
    "~~~~~~~~~Y6~~~~~~~~~~~~~~~~~~~~~3_QygW~XVL`}DQDTYTUcrrrsfsEPK`MS"
    "}ng`gZg_^_|zd`bf^o]f[gxxyxc~|W~RgRTWWSXQWSTSURTOVSRPOQZW^UV~~~~~"
    ">EBCD=AG>@44@5:L=BDHDEA@7B<6;6;HGGFDEEMK9946>1:L>;:7=1@FBII@K8;J"
    "~~^NXP~d~PZn~~BE68GG]RMu1299~~8~.5L>GC@@BF>9>E~CA~~~~~~~~~~~~~~~",
    // 0x89
    "~~~~~~~~~w8~~|~~~~~~~~~~~~~~~~~~3ZOv{Y~bKLbzFSDTn_cooooopoDXNbWa"
    "z]gfpibWaYy]W[VndxWU`ZUuvux|yX~U~LTRVLTVWJTZUSPRRVRPNQTWYVV}|l~~"
    ";DH>H:I@AMDDF=QNHIGBIIKMCFGDHHKM876473;DFC8;=EEC:653A16GG<A;>;B@"
    "~~NKOR]Z~OT]@~8::@LMY=Ur54>F~~1~-1;@B9<=<=;GD@~G=~~~~~~~~~~~~~~~",
    // 0x8a
    "~~~~~~~~~g7~~~~~~~~~~~~~~~~~~~~~3~Ug~j~^UNzcFQGspcbrrrrrrrKSLvv~"
    "|ftrsXcutp{ysuUqu{^lpuwxywz~|d~U~QspcSr`rOyub_jVr|onkVvvwue~~~~~"
    "HGFFGKKOJOIIKKWTB@368->GGJL,JGGF3<<A98@L@@:7D49QLILAI<HLAEMCJHJR"
    "~~Xf~~~~~Y~~U~DE;;KN[CXu34<A~~;~//8CHA>EDF>LCN~H>~~~~~~~~~~~~~~~",
    // 0x8b
    "~~~~~~~~~S5~~~~~~~~~~~~~~~~~~~~~0YOx}R~OKHzZDEDTphbqqrrrrrGRHUQP"
    "|etrsotucp{ysuqqd{qbduwxywz~|S~VSKMMMKLENINJMNHLKPLLLKQMQNN~~~~~"
    "EOLLPJMN7=6;<9@LCJFDJ:II;@<<<8<IGI>J7FII8>L1E5<S;A=9@49IMINVKPON"
    "~~GFLIYRZHR~J~DF57>IIM[uADJE~~:~+,6>E;AB<>=JIQ~F;~~~~~~~~~~~~~~~",
    // 0x8c
    "~~~~~~~~~_2~~|~~~~~~~~~~~~~~~~~~/YLKZA`]VJKJDFBN[TWooo[ppoIUJLOQ"
    "zX`]XS]^cSd]Z^SVcdk_Z`uudunZUQdJbLTPNJPNSMVRPLMPMzQHLOQSURR^dXL~"
    "9C86:@=;=993:48M>JB=@BDBJIIJIIMHADA<@=FH=HECEEH>GGDFG@CHFCCFG;=E"
    "~~aHMO~J~HL~a~8957CG~Kzr/178~~4~12>;=7;<=@;A9D~F:~~~~~~~~~~~~~~~",
    // 0x8d
    "~~~~~~~~~b5~~~~~~~~~~~~~~~~~~~~~1aTz~b~YLJh~EHETr_bsssst`gHSKbN`"
    "~ehdgpoelr}W^`Wb^|b[g`yyzye~}V~S~BNMOBPNKBOELMBLMTJLHIOOUJMd~Y~~"
    "EFOGGHLK=H=@J=IJ@@B:AB<AFMKTLQNMH>>HFDEMLMMLPQIRAQICOFMJMNQNCSNP"
    "~~XGII~T~QO~E~>A9:LP^B~vBEIM~~5~'1/CE=>=BE@LJP~H0~~~~~~~~~~~~~~~",
    // 0x8e
    "~~~~~~~~~u:~~{~~~~~~~~~~~~~~~~~~5fOuzLUZtT_ZDREWlVlnnnnnnnV^QrT~"
    "xapnbkhbpl_uo_]mqwmmlqstusv{x^~bbW[VO^SWXW_SOPMWVxNJOSVTsYP|{|}~"
    "GLIHADIJFEGDFJKHLIC>PPGRFJJGPxK>/82<7;47736A9@M;FK<48079979:9K5;"
    "~~WITO~O~LQ~~~9=88GJTCOq<<@F~~1~409FE>=AAF<GHH~G9~~~~~~~~~~~~~~~",
    // 0x8f
    "~~~~~~~~~V6~~i~~~~~~~~~~~~~~~~~~/^Qx}T~aQOY|EMEXpRT[eYZrdSIUO^J`"
    "|XfYsntufe{ycuqqt{f]p`f^_wz[aO~^~VYWU[ZT]TY]WUSW_]UXZaW[v]y~~~~~"
    "J>1;A>6;:=:=;3A:BCA;8><9<9=;MDN>LIK<=7JDD=:8HAD7@9B=EQMCDCD23333"
    "~~UQXS~~~~X~~~w_79HO[GQtA@CM~~t~054DE@=A=G>IOV~F2~~~~~~~~~~~~~~~",
    // 0x90
    "~~~~~~~~~c8~~d~~~~~~~~~~~~~~~~~~4_Qy~N~^UP{}EUCPjPQrrsssgsGQXcG["
    "}^b``_cbiZ|jcdagd|m^]hdfzxaV|V~M~V^`]Zc]^[^WY[Wam}^Y[T]_xda~~~~~"
    "MOQMGNDKAGLPE>HMM&PPTONLHRRJGPLKNSWOTQCMNOLFJLRJMTMPLLMLKNOKQJQP"
    "~~UPWYdV~RY~e~HH9=H~Pw45<=AO~~4~4//EGBBECJ>AAJ~N8~~~~~~~~~~~~~~~",
    // 0x91
    "~~~~~~~~~z=~~~~~~~~~~~~~~~~~~~~~4eMz~]~dYT{}HRHXqqqsssssnsNXUeT~"
    "~auntpuvuq}zcvscv|rrqvyyox{~}[~SgMQPPKSSSJSQORNRSdPPOMQwd]R~e~~~"
    "NOIH0RHJIIEIIHHK8358H6@BH=;6>;>:M=@@5737219ACD83<89;;CGCB=K=9DS>"
    "~~~KONM~~~`~~~DG9;JQ]SD5@DIL~~7~420FGEFECI@GFK~K3~~~~~~~~~~~~~~~",
    // 0x92
    "~~~~~~~~~^6~~z~~~~~~~~~~~~~~~~~~1XK^yH~L[Ku^FRC[l]admmmmmmEEQVO~"
    "xhpmdjh[okhtMZYlpv[ZkpXstrvzXD~T|UNVVTVQUTtOVNSQPwVQQTXT^TT{z{|~"
    "E>=CJC>>IIK5;PIDMCDKPRKMRBNMKMJKNMKJIKIHKJDGKGLPFJGRMPJMINU=>LKL"
    "~~NJPO~O~HR^~~NO7;}~WQI2;>DH~~4~+(@CB;<A>D9G@H~G/~~~~~~~~~~~~~~~",
    // 0x93
    "~~~~~~~~~_2~~y~~~~~~~~~~~~~~~~~~0TMsxV~[MLtwCMBPkPPa^cegcgIMTpUU"
    "wholR]ocLVcdSTNlovT`XorUsruyvO~K{IKHHHKDGICGBECIJQBH>IMHLIJ^y{{~"
    "GFFHQLNC@KHCOBIHHNJLKKKJTOHL=MLQDGKKCF<JMHIIHEIMFKKLHNHJINKNNIEL"
    "~~KCEERM~FN~~~FN46FJ~CB.D<BI~~1~,+3<I9>BAC9HEJ~F1~~~~~~~~~~~~~~~",
    // 0x94
    "~~~~~~~~~f7~~~~~~~~~~~~~~~~~~~~~2YRJ}|~LXKKJEIDVp`hqqqqrrrHTRJRV"
    "|mtqmncutl{csu`qt{cqptwwxwz~WW~I~NQRPPQOPQTOPONPL[PLNRTP]PS~~~K~"
    "-./-CLIIKIKH>KGI@JHI=ELG@FHIHJGBFIHJFHFB9GIIAIGDFDHEIFGFGDHFJGFJ"
    "~~SGSN~O~GR~:~FV;DPX~LK4CGJP~~8~--;IF@=CCF>@AF~J@~~~~~~~~~~~~~~~",
    // 0x95
    "~~~~~~~~~b3~~~~~~~~~~~~~~~~~~~~~1~Oy~}~CPL{}FKGSqfaresssssGRS[SZ"
    "}nurtauvnj|znvYrd|rrXvxxzx{`}W~We[cV[]ZdXR_b^WSZ`]Z`_``]_]Y~~Y~~"
    "HNIKBKGJAJCKDJKJ//JI@II>=D@JAAIEBKHIGDHJF=FELGHJ>JHKACFF@KFMHLJH"
    "~~`SWRd[~Y~~g~FKBGS[~LE199<@~~:~(-@>GABDCF@FBD~C6~~~~~~~~~~~~~~~",
    // 0x96
    "~~~~~~~~~Z8~~z~~~~~~~~~~~~~~~~~~1aKsxW~RTQuwFDBYkN[TlmmmmUHXNaWZ"
    "whglnjhpoSd^d_Ulhv[]`pWrt^V^vV~N^hYk]gVT]fkZOVM^VwQJZ^Oq^]L{z{{~"
    "DDD@BFD6@<D=BCDA>DC=DA@BG=BHDFEEFFAEABGI@<DCBE>8<FEG<FBDB>CD=CDE"
    "~~XQf^X~~TX~~~V]14CB~BF2CAJQ~~2~).8@D;=9<C:GGK~<5~~~~~~~~~~~~~~~",
    // 0x97
    "~~~~~~~~~[5~~a~~~~~~~~~~~~~~~~~~0^KtyS~IQHawBHETkNU]b[Z[]]IVIqN]"
    "whomnjopokvtnpllpvll]prstru^wN~NaONOKMMKPGDKFKIML^JCFNQRZIP{z{|~"
    "EBCDE@:CACABGEL:8ADEFDEBDDHD@GFD<AEDD:EDCADF@BACAGEC<H<DBECCAGDC"
    "~~XHNJPZ~IQ~~~Oa:@IS~rx3pqxw~~<~'0F6;8:99>8HIL~B8~~~~~~~~~~~~~~~",
    // 0x98
    "~~~~~~~~~t3~~z~~~~~~~~~~~~~E~~~~-[JYeB]SNGde@E@QgPM]mmmmmmAKMWBR"
    "eTh]gOh]oTcUceUlpvR[MpdshdhiZLiT|V^WUWYd^WlQ]WYWZ`ZTXc[`eZbeebc~"
    "DDED@EC=AACAEL@N>DDCH@OGKMKJLDNHGKHK=HJIHLBFH>G9KJHJH<HNAIJGGNC8"
    "~~SPXb~~~~~~~~L]27CS~rB/:=@B~~o~.)=BG:@A>B987<~G8~~~~~~~~~~~~~~~",
    // 0x99
    "~~~~~~~~~v4~~{~~~~~~~~~~~~~~~~~~/YNuzIaKVJYVESBR`^mnnnnoonDTOaMX"
    "yMqipSqr`QxWgceTjwfOWXttkaw^[U~R}GIDDBKKJAPDFG@KKM=@@HLQPFIfdf}~"
    "1O1NEA@@HJJ@G@@DDLKMGCOwBvOMFSS@LKMJ>MKOAMMNrSDGJPqtMPLQDPJFBFJQ"
    "~~GCJHTXSNS~B~GU69FH~s>+EHKN~~B~+.7:D<@>>@;H>H~E9~~~~~~~~~~~~~~~",
    // 0x9a
    "~~~~~~~~~_7~~{~~~~~~~~~~~~~~~~~~0_MKb<_UOKKJBHBVSVU_nYnnnnHPMITV"
    "xdRX_a_UpV`UUSSjZwZUdZltuZTS]Z~I_WZVWaTThWU[TWZYTxUNS`lWsqu|{|K~"
    ">JKK2KGILSJLNKJKKK>K>@@INJLGIKOLMOJ>LQMIG;KFVLBKCGMM>@@MIMOJNHMI"
    "~~N_Se~~~~~~~~FR28MI~sX<A>ED~~p~(+5@@:=;>B;GJK~F4~~~~~~~~~~~~~~~",
    // 0x9b
    "~~~~~~~~~a)~~|~~~~~~~~~~~~~~~~~~1~Ov{c~ZYJwyCKC[c[`oo`ooooFPWhZ~"
    "yjqop^qr_myccrnnrxcnerduvtw|UU~P~IICJHJIK@FHCHDKINGIHHOINKK}|}~~"
    "EKTMEBGKNPsJEPMMFIIOONHNOKWIJOCLGMHIHLpEGKMPLP;WHMGJ>IFE@@JM=NEF"
    "~~RDDF`NUDQ~7~Ic49C>~S@3FNOQ~~q~+,8=H@@CAC=GFL~K4~~~~~~~~~~~~~~~",
    // 0x9c
    "~~~~~~~~~t7~~a~~~~~~~~~~~~~M~~~~/[K[_:Z]MG[`>D@KXekmmmmmmmBMJWIU"
    "^SU[VVei^WwWTRWUSvRRUp`Ztb]YTQcSiLKOLLLOQOfWJKMSNhMJJNQSRTM{fRj~"
    ";DL@AILP<8D<C=NKppKMKp<BKtuLKJN@CKRORURN8s=H=GRMBLONOMrRLUHX=LKr"
    "~~QT]jb~~~~~~~DN3<UM~rC.pqxw~~o~)-8AD=<>@A797=~F7~~~~~~~~~~~~~~~",
    // 0x9d
    "~~~~~~~~~_2~~x~~~~~~~~~~~~~`~~~~-XJa^C`VOBQb>F>R^MMVfkkllkCLJYBQ"
    "aan[[`bg__usZ[_fbtOU_dgqrqh]VQcNeDPMLHNNMDMNIKGIJ[MNLKPS]UNecPz~"
    ":PMI4PPF[IPP;P>IIGJKMMLF8JLKHv<@FD@H0EFPKJPqNqPJI;nP4PSP:rnq5@KD"
    "~~~JIJ~P~M~~@~IV3AJR~pK8Wo^u~~6~/+4@F>=>BC9A<>~D3~~~~~~~~~~~~~~~",
    // 0x9e
    "~~~~~~~~~x<~~~~~~~~~~~~~~~~~~~~~7]P[W>ZcXR[WIIGQX[bqhqqqqqUUKYZ`"
    "_TZZTQWUYX]]UXXXTzRVT_^d[]_XUW^NbHTROPRUVM]YRQSPOaONLQUPW]Ye`^^~"
    "4@;C78E;><9;BE9798;34>:=59299QY5;=8Y.9CBMFFDAEE@DGCEtO199AB98@:F"
    "~~bDUb~~~R~~~~Wi:>I~~v]2tu|{~~H~33HFH=B1;E>NFO~J>~~~~~~~~~~~~~~~",
    // 0x9f
    "~~~~~~~~~z9~~~~~~~~~~~~~~~~~~~~~1`Py~[mUQKddEMFXqVVrrssssjJQSaW["
    "}fdrtXucuq|z]vrru|rrqvxxzx{Z}T~[aCORKDSPQCQJEJOOORLOFHPXTNQ~~~~~"
    "C<<B@B:3C=@9<::+:/1=:=>D=:9>{}XDLRRO5;72PE>8KOvRRQSKQUwItNFPSVuL"
    "~~YFBPd[[S[d~~IU9@VQ~wNAaw}}~~u~,6>CDBDDED@LJR~I=~~~~~~~~~~~~~~~",
    // 0xa0
    "~~~~~~~~~e2~~z~~~~~~~~~~~~~~~~~~1NLY^GRPIQfeCOEQQXSSYde[deEVD[SN"
    "xNPSSNVLRQTRRNONNvQPMWSS^^^egPjTjAFDEDEFG<JGAB>DEMAB>FFEKGKjg||~"
    "H;Ip@<GA>ARUXKuPACMHL9vUKuut>MRpQHURE<nqMsJtICqZnFPsCRrND>pT;ppr"
    "~~C=LKXRqIQ~~~DH7>UZ~rx-GJLL~~A~+)IAE@<=BC:B>C~E>~~~~~~~~~~~~~~~",
    // 0xa1
    "~~~~~~~~~l7~~}~~~~~~~~~~~~~~~~~~.[La|g~TSJxaBGBTnVngpbppppHQJXQ["
    "zkkpe_kse_y`e_^okyojdsuvwuxc`Y~R~=DAA>FCA;C>:@:BEK==<AACIEB~}~~~"
    "LVsNuTIu=vJt;LXHUDxNEPySdwwM;BBXSNyHOMqP=vrJKXLBGPrUJLPXqBULQsXS"
    "~~`;AB[PaHL^~~HW6=JS~,44=ACI~~r~+,;@I<:B>E<HJK~H<~~~~~~~~~~~~~~~",
    // 0xa2
    "~~~~~~~~~t3~~y~~~~~~~~~~~~~~~~~~0^Jsxw~TPKtw@PBWkkkllllmmmIUAXYU"
    "who_njopgevtnhWcovllkprrsrudvT~Q{LJIGJHJJBNICE;IKQCGAHKJNHL{y{{~"
    "^JpEMBNQQspLNNKqoIuTNQ]IITtsPDGIQrvvmqTIHLo>pQpOHOoNpMqrQQDrAooQ"
    "~~X>MI~KPHP~~~ru6:FH~4A,6:@D~~=~++9>D<>><<9IKL~E5~~I~~~~~~~~~~~~",
    // 0xa3
    "~~~~~~~~~t6~~y~~~~~~~~~~~~~~~~~~.YJsxY~VPF^w@DATk`cllllmmlHIJ^Q~"
    "wholmiopokvtnplUoulakorrs]u^vS~O{FIAIFHGICIHIGB8FJHIFFOIJGI{y{{~"
    "IIQoGErOQNMSDTJLooOGpIuuQQJMGCIJQMTQMqQpJrnIMNIDMTLTNQqqOFQQDFLq"
    "~~~>IHVR~FY~^~FB7:DJ~5;967EG~~C~(,9=F:=<BD9FEN~E5~~Q~~~~~~~~~~~~",
    // 0xa4
    "~~~~~~~~~f9~~~~~~~~~~~~~~~~~~~~~4VRa~b~WRMg~IO@XTffuuuuvvuHULeRa"
    "~fxawrxyxf~}wypuj~uumn{{|{~g~W~]~QNNNPPLMKPMHKEPNREIDPNORKP~~~~~"
    "M=8DK:=;A=CEDEP<CCXAD3<8AB:=9<A8@:><5<8;3D6:8<662A4>D6::48@D;@14"
    "~~XFVN~]~Y~~~~IWCHf~~>9;BEKH~~E~.6TBLGFFGJBCBC~:9~~~~~~~~~~~~~~~",
    // 0xa5
    "~~~~~~~~~m7~~~~~~~~~~~~~~~~~~~~~4hPx}c~`TQb{EIIRopoqqqqqqqFTRuRb"
    "|dsqrnsbso{brtqptzppotwwxvy~{Z~X~JLHEKMJMLNJEKFOKOEGFLKOOLOb~V~~"
    "1469><<07=Q3=.OQA>@=J<9GEPHMSLQQFFF>:77@IKIKIGHIPT:E4MOHJNRO<KR>"
    "~~iGPO~b~T~~~~OP>AJQ~36>CD|{~~t~-/>FC=@A>F>LDD~F5~~T~~~~~~~~~~~~",
    // 0xa6
    "~~~~~~~~~a>~~~~~~~~~~~~~~~~~~~~~7~P{g[~TSQ`lHKJ^_[ettttu^uQZT[Rg"
    "~pwtpqwxwe~|vxetw~tosdzz{p}^~M~m~PSXRTIMUQTOMQJRTVIMFURVSVV~~`~~"
    "U><GF;<9H=GFKTW=GSW>I3=:EC::;ED7C;C=4;:<3Y6<3;561G5FSM;;59QK<D/2"
    "~~nI__~~~~~~~~V]LI~~~AK9<<H;~~2~.7ICG@HFEIBOOT~J4~~~~~~~~~~~~~~~",
    // 0xa7
    "~~~~~~~~~z/~~~~~~~~~~~~~~~~~~~~~2aOy~}gVSMz}FRF^qiqrrrrssrMVKU^V"
    "}iurtouvuq|ztvr[u{rrquxxyx{~|`~Qc<NNNFOMMEOMKJIHMPMOMIPOOMO~~~~~"
    "76=>DQI0=LR6@.AEK5FIEIDCCEDD@CI7HHJCKOGIONNMPQUO5AUPWTwPJOIESRRO"
    "~~X=HM~`~O`~d~LN@JVT~BH40.89~L3~07E=G>CBCIAMKN~K5~~N~~~~~~~~~~~~",
    // 0xa8
    "~~~~~~~~~c7~~~~~~~~~~~~~~~~~~~~~0bOz~^~ORH{hCJGUhrressstttIQQ[T]"
    "abv[upvdh_}{uwssv}ssfvyhRV|~}Y~S[MMJIQPJPLLLEKENIODEINPRPPR~~~~~"
    "KM9[V>=<;ABDaTOFCvXEF6=:BA<F:EH9E;E<9D9C8X:<<>:D6D6UZ9MV78UP:[48"
    "~~YERR~W~MT~J~]|BEZb~CF367A:~~0~*3AADA@>BB@EEC~H3~~~~~~~~~~~~~~~",
    // 0xa9
    "~~~~~~~~~w3~~|~~~~~~~~~~~~~~~~~~0WMv{[~ZVHXzCCATn^WbooopppJVBf``"
    "zkroklrsrnygqsooryoonruuvux|aU~O~BECCCFBDBFABA=CCI><@CEFH;F~|~~~"
    "299QWQL45vs5==wQOTxyGNTLTWMJ>zLEWuOSYTACCCDDBBDC65AC>MLQOIANRSrM"
    "~~U<HFVPaGJ~~~ua8:GB~6F135:7~O3~30;@B=DB@I;:BA~H.~~~~~~~~~~~~~~~",
    // 0xaa
    "~~~~~~~~~h5~~~~~~~~~~~~~~~~~~~~~4hRze^~VSJ{~GLF^rrrsssstttMTOhX]"
    "~acmudvavgo{uwfse}gdjcydhy|_}a~TbRQPMKRPQQOMNK@QPWILKPQORLO~~~~~"
    "SD6GV<>AABEHNF{AIFMA>6>:CH=>;D3:C;E=7<;>5G8=:>784T8=P6<@8<SKGG27"
    "~~dFWN~X~RY~Y~y|YY~U~AD545@;~~3~+1MALACEFE@QSP~L8~~~~~~~~~~~~~~~",
    // 0xab
    "~~~~~~~~~`/~~|~~~~~~~~~~~~~~~~~~/aLXZ:TUUM`YCHDNZVbjhooppoMSMUSa"
    "c^_W^U^aaZedQ[W_VlbYWhkZ_kiTSU^R_HEEEGJFDHBDDDAIFP>@@HGBMKIacY]~"
    "249>A>v1BCT2C0MRCPMODOPOAKLLxTWRDOMQNMKLPNWWZSPEE==GGFEGDPWuQTFT"
    "~~GAEE~O~IL~R~XZGG`Q~3=T:<CF~~7~--I;F<@B<C<GCL~I8~~~~~~~~~~~~~~~",
    // 0xac
    "~~~~~~~~~f<~~~~~~~~~~~~~~~~~~~~~3oOx}f~MUPz|HKGVp`bqqrrrfrOTO`MW"
    "|m[rWotutp{ys__qV{jqpawxywfX|^~UcMLPOPONQPNMMLFIPTMKLOSQURR~~~~~"
    "V;>EI;>:D=EDxtR<CRzCE3>;C>;=@EC:A;B:5;8<5x6>5>8:2V:=IF;=69RU=W22"
    "~~VDQQ^X~MU~~~:<Pt~W~7Gu78A=~~2~,2FFBCDHBI>@>D~N:~~R~~~~~~~~~~~~",
    // 0xad
    "~~~~~~~~~`4~~}~~~~~~~~~~~~~~~~~~0fPw|d~SUNxzCHB^dnnppdpapXITN]Mf"
    "{krYqmrsrnzwqsposyoodsvvwuxlzR~Z~BF=BDHCHGE@AA=DDMD>@GCGKKH~}T~~"
    ";5;=OwW5ADt9A0UtAQRXHMO:ARRwXPU8xUGACMDMVNVRWZTDE<EEDEIDHEDEFFDC"
    "~~U;IGaPaHN~~~79<@~V~9Fs7;CF~~5~++MAF<@@BA<DDJ~I9~~~~~~~~~~~~~~~",
    // 0xae
    "~~~~~~~~~c9~~~~~~~~~~~~~~~~~~~~~3ZPy~f~XSOz|ENFZppcrrfrrrrJXU_O]"
    "|mtesot_tpnysiqqu{l^fanfcwz~|Y~T_QLQNPMOOQLEJKAPMVGGHQMQTON~~~~~"
    "CFH@E;>;@;@DCD<@AF>AA2GDE>7G@G@4EEF:3FEG:83HGD576768<6@@>>EFFF73"
    "~~^GTN~QYN`~~~>;IUR~~>Eu9=EE~~6~+2MAE=@DDB>PHP~H6~~U~~~~~~~~~~~~",
    // 0xaf
    "~~~~~~~~~m3~~~~~~~~~~~~~~~~~~~~~/`Nx}T~YSJj{DKBR]`beeiqqbqHOH__P"
    "nbtqlhdmsd{bhtdptmklhbwemezU{W~UeNPNMPQPPPOOPNIRNTLMIQMRRPO~~~~~"
    "=1>sGP:;5Q=<C.TEtTOzCNVJzxyQzONPyYMVqJHQONbGLMMI__ZvNSYKDGPHMtKR"
    "~~REQNZY~QP~P~7;8;=M~5Dt32<6~~7~+2:>@;<>=D>OJR~G2~~~~~~~~~~~~~~~",
    // 0xb0
    "~~~~~~~~~^3~~m~~~~~~~~~~~~~~~~~~/`R|~_~PRJb[DEEStVVuuuuv^uFRJ^LZ"
    "~dxgwr[[xgpd`[]u`~b`lx{{|fY[fS~LkKVZUTTSTKWUQTNOXaKKRHMzWX]~fj~~"
    "CF7GJ@DDFEHHKIEDIFDHE7F<FG:I@JI:F;IB9E9C7O8D=D8:7G8EN9AA:CPVCN75"
    "~~_OXQS~~^b~f~HJ-0=GJ;L@>CIF~~4~*9BFLBDGFJBBDI~J<~~~~~~~~~~~~~~~",
    // 0xb1
    "~~~~~~~~~f4~~n~~~~~~~~~~~~~~~~~~0]Ni}|~PQLyaDPBSpppqqqqrrqGQI_Ki"
    "tjtqsntutp{ysuqZtzmqftwwxcz]fT~RcGLHJLLMMKMGBE@IIGAFJKKNNHE~~~~~"
    ":0<BFO97<Q;9C0QN]YV{TDERSySQVVLPGDVVGW_SccLxHVVQEPVANtQVQVLGVLVV"
    "~~VDDG]~~LV~Lc2216DGU=D>22:4~~t~,2>EH@@ECD=LFI~H4~~~~~~~~~~~~~~~",
    // 0xb2
    "~~~~~~~~~]7~~~~~~~~~~~~~~~~~~~~~1bQz~}cPTK{bEIE^rXVsjsjstsERKwR]"
    "~nvstpu]vq}ztvsrv|ssqvyyzx|b}U~WcMFMFOOLPJOMJIFNKSFJIOOLPNO~~~~~"
    "LR9EI<@BBDFGDuCGFvAFF7D7EF=GAHG<C:F>7B6C5Q:B;D:86G5;K7@>7=UPEC63"
    "~~~ETI~W~LYd~~>D16JK~:<=:;C>~~v~)4PKJ@EDFI>MMQ~O6~~~~~~~~~~~~~~~",
    // 0xb3
    "~~~~~~~~~^5~~}~~~~~~~~~~~~~~~~~~1^Ow|{~[SLx{BKC]o]VapppqqpGUFaZ_"
    "{aepkmstsPzxdeTpszpposvvwby}zS~SmIGHCIHDJFJECD9FFLBBFJIDLII~}~~~"
    ";2=BAw49@P:<A0xuYTyIU;DUyxUSP{SPADATUODDBFECEEEEFZRMBDCvEwX1BRSU"
    "~~T=JGZSbIPj~~6;04A=Z=HE24A8~~s~//9;G@@E@D=JLM~F5~~O~~~~~~~~~~~~",
    // 0xb4
    "~~~~~~~~~]7~~~~~~~~~~~~~~~~~~~~~0~Py~`~SOKz}DPEVfTSfrrrssrKVMbI~"
    "}nurtiuvuq|zovrcg|rrquxxyx{~cZ~W~QQONQNPNNPPLMEPQTENLPPNSPG~~~~~"
    "KW9GN=AADAEEGF@DDWBFG2E>E<:D=H@7D>B:5A>@3R6A>@764655C7=;8;Z>=:52"
    "~~aETMWQ~NT~~~8>/5CF]8JD9:B@~~u~/9HKL@BEHJ>=>D~J8~~N~~~~~~~~~~~~",
    // 0xb5
    "~~~~~~~~~g3~~~~~~~~~~~~~~~~~~~~~1[Sy~g~cWOc}ELEUqjcgjjssssGTKfOW"
    "}numtppquq|znqrou|orqvxyzx{]}W~VhQRROHQQPKRRPPLONROPLPTTSTP~~X~~"
    ":4>==@99C>=;E.>>D[{>>>@GX>>=>[R>G=>@Q>LXWTQQH_M;UJZXZSRGtUHFEIHF"
    "~~^HRN_a~Q^~w~46/1GLU5Fv<<EC~~u~,.HHNGIIJL@>BK~K:~~~~~~~~~~~~~~~",
    // 0xb6
    "~~~~~~~~~e6~~~~~~~~~~~~~~~~~~~~~3~Ox}_~YYNy{ERE[eSShqqqqqqMVINK^"
    "{iZirhsts^{xZZqplzppatwwxvy~{R~U^LJMHJJGKLKECACLIM>CFMFMOIF~~~~~"
    "BT=EG9B=B@D@EGUXU@FEACEzQI3C7FFA@F8EEDb8C<E:E3A6@1J@5E8A3>22P5UQ"
    "~~QBNN~_~SW~~~=B49DF~2<t=AEH~~s~/.@HC>=BBC<MML~F;~~~~~~~~~~~~~~~",
    // 0xb7
    "~~~~~~~~~`;~~b~~~~~~~~~~~~~~~~~~1ZMh|[~PaHe{CODT`Z_dpppqqpFUOXQh"
    "{lsprmstbezxrlppszhpdsvvwvy]zU~Z~ITKSIROQESQIOOOORRRMOURSRP~}~~~"
    "2<=369@EVb/RNUS27B073b<yA78C8:DE[MTLqDGOCLUMIvNGPJ@I@UuBBVUKKSTu"
    "~~UGMWbb~RY~~~8706EEZ:G4:=DD~~s~/4<@H<CG=G<MLN~G9~~P~~~~~~~~~~~~",
    // 0xb8
    "~~~~~~~~~l6~~i~~~~~~~~~~~~~~~~~~2_S{fi~ZUL]dGIFTsYZktttuutGSIaLY"
    "~hwtvqwxwb~|vetswittswmz{z}~~S~W~WR]PTWLVURLLQNVSUFPNWOXWJZ~~~j~"
    "B6;E;EH8;E<@D<G1FHHB89@;D7:;BH<@D796G8F:DE9;H5EH:85>:9C==<CJWOTL"
    "~~TL~~~~~~Z~S~<D/1DIQ95:BDIL~~w~,5DEJ@FGHD>B=J~K<~~~~~~~~~~~~~~~",
    // 0xb9
    "~~~~~~~~~c5~~|~~~~~~~~~~~~~~~~~~/[Mv{H~FVOazBLBXnnnooooopoGUJWH_"
    "zjkoplrsr`ywpsonrxZomcuuvux|bK~XeJEKJKIIKJKLIIDJJRFFHLMKQIL}|}~~"
    "25:95AC:12B@8CDOPTxxNHMYBLQARQ`HJPL>M`NTQQJSLATPPUKHJrHTKMrQKGEL"
    "~~YAPKZP~HTg>~1525DI~8Hr56>>~~r~+5;=H>@B=D9IBG~E6~~~~~~~~~~~~~~~",
    // 0xba
    "~~~~~~~~~`6~~~~~~~~~~~~~~~~~~~~~3^Ry~b~XUM{}GFFZ_bcsssssssHZN`]k"
    "}nustpuvug|z]vrru|rrqvxyzd{`}X~V~KGIGLMKMJLKHGENKRIGHMLNQNM~~~~~"
    "T4AO=JD8>R8LJ9IFHSNJ2:A3S493BD:BU7A=N5B8SN9<O6=D273A97E@=9H9C<TF"
    "~~WBLJaSaKU~[~6;04GC~9Gv:=DD~~u~21JEG>@@DD>PKR~I@~~~~~~~~~~~~~~~",
    // 0xbb
    "~~~~~~~~~`/~~}~~~~~~~~~~~~~~~~~~1^C_lGal[K_fBIBYdV_pppppppDSF`KY"
    "z_rddWrbeilibaabeyjdfgiii_lf]XmVlFKMGJNJMKPKEKEJHMCHFLKOOIMfibc~"
    "/66><GBC88A>A9HGQCMFRHDHDCQFA>EDOILA@<fGGHOJMHQINHPILN:HRFCFQIWL"
    "~~UDLKaO~LN~~~3<+0>A~9IsHKHz~~r~023BE>CBCD<FHL~I5~~~~~~~~~~~~~~~",
    // 0xbc
    "~~~~~~~~~[7~~|~~~~~~~~~~~~~~~~~~/cCv{Y~SPEwzAOAQnPPooooppTFQKsD`"
    "zZrcqlmmrnywmmYlryYonruuvuxdyS~S~@FEEAIFCAJBAC>FEH<CCFIHMDE~|~~~"
    "EJKJRNPuA@B-88R:PRxJICIOKM8CSPTHFPHRQPLTULOLP]sGNNWQKLWK>WEMJPWT"
    "~~T;GDZPWOO~a~1;-5;BS:E7B@HE~~r~/139A<@>;F:==G~F4~~~~~~~~~~~~~~~",
    // 0xbd
    "~~~~~~~~~i5~~~~~~~~~~~~~~~~~~~~~1`Fy~}~ZWLa}EDGWqqqrrsssssIXIbX`"
    "}aZrtiuvnZ|ctpckp|omqvoxzh{~}Z~ZaBNKJJPKOMMNGJLMNULKKMQPQMP~~X~~"
    ":;4u:=@BNACLEAI=<5M7;<4{7A;@BC@>2<57@I3><KIyLYBIOB4P2OXLtJ5I7HK="
    "~~VFRLaa~QZ~~~5:-2EF]8FvDCNT~~u~665IFDEEGK@GFL~K9~~~~~~~~~~~~~~~",
    // 0xbe
    "~~~~~~~~~c4~~k~~~~~~~~~~~~~~~~~~/`Fz~Y~VOJ`}CECXq[qssjaj^eHQGjZR"
    "}W]X``uZZ[]zebceT]r]VYeU]x{[}Z~SeDKMJCNMNBMIKLFJMSKLMHLRSIN~g~h~"
    "DSvQICBxQ[PFFPDd=E:EAGL@Q@JGGHG=G=|>@D@T>>EAX:JJK76=JBE;ITKOHTLR"
    "~~REHG~QaV[~w~@E.1BN~6F=79A;~Su~(57=J=ACDK@OJQ~N:~~~~~~~~~~~~~~~",
    // 0xbf
    "~~~~~~~~~x6~~}~~~~~~~~~~~~~~~~~~.WDw|a~NOGx{BGARoV[ppYpqYYANLXNP"
    "{dgebbstsg^xrliki`ipktvvwvy~zT~U`YXQZVYWVX^ZVRMYP^WTKN[W^YZ~}~~~"
    "NLLJMDSINNOVYXPXLLRzGXsKNIVFNGNMLDzVUVQRsUNHtSHUHQUvOQVPrPsJQENv"
    "~~jKbR~W~ST~b~3213GHZ3@7FNQz~~s~';5BBB>:AD<KIP~L7~~~~~~~~~~~~~~~",
    // 0xc0
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xc1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xc2
    "~~~~~~~~~i[~~n~~~~~~~~~~~~~~~~~~Twchmltihhilbb`c```aaaabbbfkfffy"
    "l]dac_ded`kiceaadkaa`egghgjoko~cp]c``Zbbb]ie_a^^bl^^]afffeipnpp~"
    "beedghhgeheehdifddjkfdkjjiihjlfd)ERk<fcII8N)K<>fFKARHR=/cKH)KKKD"
    "~~vhoo~{~sx~v~gj`dqtzfmddelk~~d~X]dnqkmmnqjoms~pc~~~~~~~~~~~~~~~",
    // 0xc3
    "~~~~~~~~~wj~~|~~~~~~~~~~~~~~~~~~c~qv{z~wvvwzppnqnnnooooppptytst~"
    "zkroqlrsrnywqsooryoonruuvux|y|~q~kpnnipppkwsmollpzllkotttsw~|~~~"
    "CCUPGDUAFGPZIEGg]XKEMQFMNKITHMCA3/5727844044704;8850593Y964836=E"
    "~~~v}}~~~~~~~~uxnr~~~t{rrszy~~r~gkr|~y{{|~x}{~~~q~~~~~~~~~~~~~~~",
    // 0xc4
    "~~~~~~~~~pc~~u~~~~~~~~~~~~~~~~~~[~jotr{poopsiigjggghhhhiihlrmll~"
    "sdkhieklkgrpjlhgkqhhgknnonquru~jwciggbiiidokfhdehseedhlmmkpwuww~"
    "F.T2Q5M2J<A<=,Z>B3M2lUV4Q7M5O;C2C;Y=`@B:j3F1lSJ:6,U@V=M<_dBS;N;m"
    "~~|nvv~~~z~~}~nqfkx{~mskklsr~~k~`dktxrssuwqvty~wj~~~~~~~~~~~~~~~",
    // 0xc5
    "~~~~~~~~~oc~~u~~~~~~~~~~~~~~~~~~Z}jotr{ponpriifiggghhhhhihlqmll~"
    "sckhiejkkfroikhgkqhhfknnomquru~jwcigfbihidokfhdehreddhllmkpvuvw~"
    "h>2J5S;m8oN.P4pKP9g=l<qcF7I6K<:/:+UUT7i>c3N2L7N:]@_8kCmEiL9E4>-m"
    "~~|nuv~~~z~~}~mqfjx{~mskklsr~~k~`dktxrsstwquty~vj~~~~~~~~~~~~~~~",
    // 0xc6
    "~~~~~~~~~^P~{d~~~~~~~~~~~~~|~~~~IlW]baj_]]_aVWTWTTTUUVVVVVZ`ZZZn"
    "aQXUWSXYXT`^WYUUX`UUTY[[^[_dadsXeQWTTPVVVQ^YSURRVaRRQUZZ[Y^edee~"
    "VCYX[]A[Y]YZ]X^59X2`:Y`__.^]_aZYH.``VZWYX]X]Z[Y=(ZX[*YZ[W]Y[]YX["
    "~~k]ddvqtim~k~[_TXfjoZbYXZaa~~X~MRXcf`bbcf_dch~eX~~|~~~~~~~~~~~~",
    // 0xc7
    "~~~~~~~~~cU~~i~~~~~~~~~~~~~~~~~~Nq]bgfodbbdf[]Y]YYYZZ[[[[[`e```s"
    "fV^Z]X^_^Yec]_ZZ^eZZY_aacadifix^jV]YYU[[[Vc_XZWW[fWWVZ``a_cjijj~"
    "2232abba_b_`b^-`/^.e/_eddccbd,`_daee[`W1^b^8`a_`[`^a__`aL1_aA/^a"
    "~~pbii{vynr~p~adY^kot`g_^`ff~~^~RW^hkegghkdihm~j^~~~~~~~~~~~~~~~",
    // 0xc8
    "~~~~~~~~~`R~}e~~~~~~~~~~~~~~~~~~KnY_dck`__`cXXVYVVVWWWWXXW]b][[p"
    "cSZWYTZ[ZVb`Y[WWZbWWVZ^^_^aebeuYgRXVVQXXXS`[UWSTXcTTSW]]][`gegg~"
    "XS[Z^__^Z_[[_Z`;ZZab[Zaa;(A'ac],a^aZX]X[Z^Y_[^[]X]Z^[Z]EY_Z^^ZZ]"
    "~~l^ffwrvjo~m~^aVZhkq]cZZ[cb~~Z~OSZdhbcdegafdj~gY~~~~~~~~~~~~~~~",
    // 0xc9
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Vyejonwljjlndebebbbccdddddhmhhh{"
    "n_fceafgfbmkegccfmccbgiikilqnq~fr_ebb^ddd_kgac``dn``_chhigkrqrr~"
    "dggfijjigjghjfkhgfl2*gA2l+k)lnhKlGm4dheg5jEThighdh2i^ghiejgijgfi"
    "~~xjqq~~~vz~x~ilbfsw|hogfhnn~~f~Z`fpsmoopslqpu~rf~~~~~~~~~~~~~~~",
    // 0xca
    "~~~~~~~~~gY~~l~~~~~~~~~~~~~~~~~~Ruafkjrgffgj``^a^^^____``_cidccw"
    "jZb_a[bcb^igac_^bh__^beefehlil|anY`^^X```Zgc]_Z[_j[[Z_cddbgnlnn~"
    "`ccEefedb-@;fbLcbbFh<Ohhhggfhjdbhehi`d`caeaececdIdbRbbd0afb+&bDO"
    "~~semm~y}qv~t~eh^borxdjbbcji~~b~VZbkoijjlnhmkp~na~~~~~~~~~~~~~~~",
    // 0xcb
    "~~~~~~~z~NA~lS~~~~~~~~~~~~~m~~~~9]HMRQYNMMNQGGEHEEEFFFFGGFJPKJJ_"
    "QBIFHCIJIEPNHJFFIOFFEILLMLOSPSdHUAGEE@GGGBNJDFBCGQCCBFJKKINUSUU~"
    "GJJIL1L<IMJJMINJ$IOPJIOOONNMOQKIOL2PGKGJHLHMJLJKGKILJIKLHMILLIIK"
    "~~ZLTTfaeX^v[}LOEIVY`KQIIJQP~pI~=BIRVPQRSUOTRW~UH~~m~~~~~~~~~~~~",
    // 0xcc
    "~~~~~~~~~h[~~n~~~~~~~~~~~~~~~~~~Svchmktihgikbb_b```aaaaabaejfeey"
    "l[dab^cdc_khbda`djaa_dgghfjnkn}cp[b`_Zbab]hd_a]^ak^]]aeefdhonop~"
    "*(.41hNH5hee/cieddjjedjjjhi]jkfdigjDafb5cgcgegQ@a1dfddffbhdggddf"
    "~~ugno~{~sw~v~fj_cqtzflddelk~~d~X]dmqkllmpjnmr~oc~~~~~~~~~~~~~~~",
    // 0xcd
    "~~~~~~~u~H:}gN~~~~~~~~~~~~~g~~~~3VBHMKTIGGIKAB>B>>>AAAAAAAEJEEEY"
    "K;CAB=CDC>JHBD@@DJ@@>DFGHFINKN^CP;B>>:AAA<HD>A<<AK=<<AEEFDHONOP~"
    "11DCFGGFDGEEGCIEDCIJEDJJIHIHJKEDI(JJAEBDCGCGEFEEAECF11EFBGDGGDDF"
    "~~UGNNa[_SWqUwFI>CPTYFLDDELK~kC~7<CMPJLLMPINMR~OC~~g~~~~~~~~~~~~",
    // 0xce
    "~~~~~~~~~xk~~}~~~~~~~~~~~~~~~~~~d~rw|{~xwwx{qqoroooppppqqptzutt~"
    "{lsprmstsozxrtppsypposvvwvy}z}~r~kqoojqqqlxtnplmq{mmlptuusx~}~~~"
    "qttsvwKuKV]tPs^^A>NIDBXEOHHKFMVDEHyDDKQGY`rw5454@-944.:26/231/:."
    "~~~v~~~~~~~~~~vyos~~~u{sst{z~~s~hls|~z{|}~y~|~~~r~~~~~~~~~~~~~~~",
    // 0xcf
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~otyw~utsuwnnknllkmmmmmmmqvqqq~"
    "xhpmnjopokwtnpmlpvllkpsstrvzwz~o|hnkkgmmmitpkmiimwjiimqqrpt{z{|~"
    ".-0-+/4393:;246qphfvqplvvtutvwrpusvvmrnpososqsqrmqprpprrnspssppr"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~eipy|wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xd0
    "~~~~~~~~~~r~~~~~~~~~~~~~~~~~~~~~k~y~~~~~~~~~xxvyvvvwwwwxxw|~|{{~"
    "~szwytz{zv~~y{wwz~wwvz}}~}~~~~~y~rxvvqxxxs~{uwstx~ttsw{||{~~~~~~"
    "hQ]kakMdR^^_~zR[;=B>BGJE@K<A=>D>@=>CCEKFD`^OTEPH,5342095.5213/05"
    "~~~}~~~~~~~~~~}~vz~~~|~zz{~~~~z~osz~~~~~~~~~~~~~y~~~~~~~~~~~~~~~",
    // 0xd1
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~uz~}~{zz{~ttrurrrssssttsw}xww~"
    "~ovstpvwvr}{uwsrv|ssrvyyzy|~}~~u~ntrrmtstozvqsops}pooswxxv{~~~~~"
    ",.-.63433<824593v;BHCI4E8><@H_;B{y|}sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~~y~~~~~~~~~~x|qv~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xd2
    "~~~~~~~~~ma~~s~~~~~~~~~~~~~~~~~~X{hmrpynmlnpggdgdedfffffffjojjj~"
    "qahfgchihdpmgifeioeedillmknsps~huagdd`fffbmidfbbfpcbbfjjkimtstu~"
    "fjjhkmlkiljjlhnjQ:G0j;;:om8+o;H6nlN1f:gAh>F;j4@*I5</F647g;E2lHL;"
    "~~zlst~~~x|~{~kodhvy~kqiijqp~~i~]birupqqruosrw~th~~~~~~~~~~~~~~~",
    // 0xd3
    "~~~~~~~~~j]~~p~~~~~~~~~~~~~~~~~~Uxdinmvkiikmcdadaaabccccccglgggz"
    "m^ecd`efealjdfbbelbbafhijhkpmp~eq^daa]ccc_jf`c__cm___bgghfjqpqr~"
    "2ffehiihfiNgiek2H6klg:l8<*jikmgfH2l1cg;;:(eighH5cgeHffH:difiifeS"
    "~~wipp~}~uy~w~hkaerv{hnffgmm~~e~Y_eorlnnorkpot~qe~~~~~~~~~~~~~~~",
    // 0xd4
    "~~~~~~~~~eW~~j~~~~~~~~~~~~~~~~~~Os_digpeddeh^^[^[[[]]]]]^]agbaau"
    "hW`]^Y`a`[ge^a][`f]]Z`ccdcfjgjy_lW^[[V^]^Xd`Z]XY]gYXX]aab`ekjkl~"
    "]aa`cdcb`daac_ea``ffa`fffdedfgb`ecff]-^`_c_cacab]+.02585717218;-"
    "~~qcjk|wzos~r~bfZ`mpvbh``ahg~~`~TX`imghhilfjin~k_~~~~~~~~~~~~~~~",
    // 0xd5
    "~~~~~~~~~xk~~~~~~~~~~~~~~~~~~~~~d~rx}{~ywwy{qroroooqqqqqqquzuuu~"
    "{lsqrnstsozxrtpptzppotvwxvy~{~~s~lrookqqqmxtoqmmq{nmmquuvtx~~~~~"
    ";KSUAUDLJ>ALL@FERQSKLJEzyxxNzEuty,8891;976<139:46=7=43/:/96:;543"
    "~~~w~~~~~~~~~~vyos~~~v|ttu{{~~s~hms}~z||}~y~}~~~s~~~~~~~~~~~~~~~",
    // 0xd6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkkotono~"
    "ufmjlgmnmitrlnjjmtjjimppqpswtw~lyfkiidkkkfrnhjggkuggfjooonrywyy~"
    "*1+5374=n>nnqmrommstomsssrrqsuomspttkolnmqmqnpnoTWW[;W[-0TmW1[40"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfmwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xd7
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~ty~}~{yy{}stqtqqqrrsssssw|www~"
    "}nurtpuvuq|ztvrru|rrqvxxzx{~}~~u~ntqqmsssnzvproos}oonrwwxvz~~~~~"
    "s`Euxyyxvyvwyuzw146430793.:62735251=4=74142ywxvw<A9GMvwxtyvyyvux"
    "~~~y~~~~~~~~~~x{qu~~~w~vuw}}~~u~jou~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd8
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~tz~}~{yy{}stqtqqqsssssssw|www~"
    "}nustpuvuq|ztvrrv|rrqvxyzx{~}~~u~ntqqmsssozvqsoos}pooswwxvz~~~~~"
    "svvuxyyxvywwAu{wvu{|wv||{zzO|}wPH:99;A4*18/;3771:-4048:8;67yyHvx"
    "~~~y~~~~~~~~~~x{qu~~~x~vvw}}~~u~jou~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd9
    "~~~~~~~~~yl~~~~~~~~~~~~~~~~~~~~~e~sx~|~zxxz|rspspppqrrrrrrv{vvv~"
    "|mtrsotutp{ysuqqt{qqpuwxywz~|~~t~mspplrrrnyuornnr|nnnqvvwuy~~~~~"
    "O347-.+3,3/=>=A;:<@c=u{zzFyFz|vu]Y_``__c__[XvwuvAvHwuuvws9IJ@>3E"
    "~~~x~~~~~~~~~~wzpt~~~w}uuv||~~t~int~~{}}~~z~~~~~t~~~~~~~~~~~~~~~",
    // 0xda
    "~~~~~~~~~re~~x~~~~~~~~~~~~~~~~~~^~mrwu~sqqsukliliiikkkkkkkotooo~"
    "ufmklhmnmiurlnkjntjjinqqrpsxux~mzfliiekkkgrnikggkuhggkoopnryxyz~"
    "=8oAA</A295oABs<n9s7o7:t3C6rtuonsqtt8pAnm*37o:o,kBmAn8pplq4=:n1p"
    "~~~qxx~~~}~~~~psim{~~pvnnovu~~m~bgmwztvvwztxw|~ym~~~~~~~~~~~~~~~",
    // 0xdb
    "~~~~~~~~~sf~~y~~~~~~~~~~~~~~~~~~_~mrwv~trrtvlmjmjjjkklllllpuppp~"
    "vgnlminonjusmokknukkjoqqsqtyvy~nzgmjjflllgsoikhhlvhhgkppqoszyzz~"
    "l2JnAr23:<@:&86p1n6uY,uttssrtvpotruulpmonrnrpqop9<DHD@HKJHorronq"
    "~~~ryy~~~~~~~~qtjn{~~pwonpvv~~n~chnx{uwwx{tyx}~zn~~~~~~~~~~~~~~~",
    // 0xdc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xdd
    "~~~~~~~~~SG~rY~~~~~~~~~~~~~r~~~~>bNSXV`TSRTVMMKMKKKLLLLLMLPUQPPe"
    "WGOLMINOOJVSMOLKOULLJORRSQUYVYiN[GMKJFMLMHSOJLHILVIHHLPPQOTZYZ[~"
    "LPPNQSRQOSPPRNTPOOUUPOUUUSTSUVQOTRUULQMO#RNRPRPQLPOQOOQQMSORROOQ"
    "~~aRYZlgj_c|b~QUJN]`fQWOOPWV~vO~DHOX]VWWX[UYX^~ZN~~r~~~~~~~~~~~~",
    // 0xde
    "~~~~~~~~~zn~~~~~~~~~~~~~~~~~~~~~f~uz~}~{zy{}ttqtrrrssssstsw|xww~"
    "~nvstpuvvq}ztvsrv|ssqvyyzx|~}~~u~ntrqmtstozvqsops}pooswwxv{~~~~~"
    "<w026E5185<;846w47:8::8C|G{z|>JvGyEJCx1005193778/wvxvvxxtzvyyvvx"
    "~~~y~~~~~~~~~~x|qu~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xdf
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xe0
    "~~~~~~~~~~y~~~~~~~~~~~~~~~~~~~~~q~~~~~~~~~~~~~}~}}}~~~~~~~~~~~~~"
    "~y~~~{~~~}~~~~~}~~~~|~~~~~~~~~~~~y~}}x~~~z~~|~z{~~{zz~~~~~~~~~~~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.3/439282937273826341919;28~"
    "~~~~~~~~~~~~~~~~|~~~~~~~~~~~~~~~vz~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    // 0xe1
    "~~~~~~~~~~t~~~~~~~~~~~~~~~~~~~~~m~{~~~~~~~~~z{x{xxxyyzzzzz~~~~~~"
    "~u|y{w|}|x~~{}yy|~yyx}~~~~~~~~~|~u{xxtzzzu~}wyvvz~vvuy~~~}~~~~~~"
    "-D}-66:S.2.15720}|~~~}~~~~ad~~.5~~~~z~{}|~|~~~}~z~|~saqLGE@>v}|{"
    "~~~~~~~~~~~~~~~~x|~~~~~}|~~~~~|~qv|~~~~~~~~~~~~~|~~~~~~~~~~~~~~~",
    // 0xe2
    "~~~~~~~~~zn~~~~~~~~~~~~~~~~~~~~~f~uz~}~{zy{}ttqtrrrsssssssw|xww~"
    "~nvstpuvuq}ztvsrv|srqvyyzx|~}~~u~ntqqmsstozvqsoos}pooswwxvz~~~~~"
    "*NMGNz;JJKNRNu{Fvv|Q(,LIB3@B>8Kv{y||Rxtv[]]yIOwxswvx3/LNtyvyyvvx"
    "~~~y~~~~~~~~~~x|qu~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xe3
    "~~~~~~~~~qd~~v~~~~~~~~~~~~~~~~~~]~kput|qppqtjjhkhhhiiiijjjnsnmn~"
    "telikflmlhsqkmiilsiihlooporvsv~kxejhhcjjjeqmgiffjtffeinnnmqxvxx~"
    "-(**aSpompGmplqnllrsnlrrrqqprtnlrossjnkmlplpmomnjnlomlnokploplln"
    "~~}pww~~~{~~~~orhly|~nullmts~~l~aelvysuuvyrwu{~xk~~~~~~~~~~~~~~~",
    // 0xe4
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~X|hmrpynmmnqggegeeefffffgfjpkjj~"
    "qaifgcijiepngjfeioffdillmlosps~huagee`gfgbmidfbcfpcbbfjjkintstu~"
    "fjjilmlkimjjlhnjiioojiooomnmopkinloofkgihlhljljkfjikiikk)4-+3,14"
    "~~zltt~~~x|~{~kodivy~kqiijqp~~i~^birvpqqsuosrw~th~~~~~~~~~~~~~~~",
    // 0xe5
    "~~~~~~~~~sg~~y~~~~~~~~~~~~~~~~~~_~nsxv~tsrtvmmkmkkklllllmlpuqpp~"
    "wgolminoojvsmolkoulljorrsquyvy~n{gmkjfmlmhsojlhilvihhlppqotzyz{~"
    "6<=@C095275:83:1299;A=;EA@I;4;;9==@=27:=CFGFT4283;A=HHP57:6<595:"
    "~~~ryz~~~~~~~~qujn|~~qwoopwv~~o~dhox|vwwx{uyx}~zn~~~~~~~~~~~~~~~",
    // 0xe6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkkotooo~"
    "ufmjlhmnmitrlnjjmtjjinppqpsxtx~lyfkiidkkkfrnhjggkuggfjooonrywyy~"
    "9:><;<@<54;44:77==>:910345@5067855>@C@ED6>6q:6<7:;:38:=9;D;@<EAB"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfmwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xe7
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkjotonn~"
    "ufmjlgmnmitrlnjjmtjjimppqpswtw~lyekiidkkkfrnhjfgkuggfjooonrywyy~"
    "H@8<6@FE45@<>B<;;<E:17ABM9.3<EG<@B:E6AA66:::5;;@C7C+56<9@A>9;85@"
    "~~~qxx~~~|~~~~psimz}~oummnut~~m~bfmwztuvwysxv|~yl~~~~~~~~~~~~~~~",
    // 0xe8
    "~~~~~~~~~qd~~v~~~~~~~~~~~~~~~~~~]~kpus|qppqtjjhkhhhiiiijjimsnmm~"
    "telijflmlhsqkmihlriihlooporvsv~kxdjhhcjjjeplgiefitffeimnnlqxvxx~"
    "4;=8@@H69;::<=<==><CGI9;88GBJICCI2;9@64839):D956A@<7:;<9EJC@7975"
    "~~}oww~~~{~~~~orgly|~ntllmts~~l~aeluysttvxrwuz~xk~~~~~~~~~~~~~~~",
    // 0xe9
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~Y|hmrqynmmnqggeheeeffffgggkpkjk~"
    "qbifhdijiepnhjffipffejllmlospt~hubgee`gggbnjdfccgqccbfkkkjnusuu~"
    "//73B7A0<BAE58@EDH><:926126474E:11;<>E4BC>@5D8JNgKGFIIKNAC@7>=Dl"
    "~~{mtt~~~x}~{~loeivy~kriijqp~~i~^bisvprrsvotrx~uh~~~~~~~~~~~~~~~",
    // 0xea
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~otyw~utsuwnnknklkmmmmmmmqvqqq~"
    "xhomnjopokwtnpmlpvllkpsstruzwz~o|hnkkgmmmitpkmiimwjiimqqrpt{z{|~"
    "677787678777777777>v//0/6tuthwKpusvvmrnpososU3+r5=;:B@D;8CCHDEDE"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~dipy|wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xeb
    "~~~~~~~~~pc~~u~~~~~~~~~~~~~~~~~~[~jots{poopsiigjggghhhhiihlrmll~"
    "sdkhjeklkgrpjlhhkqhhgknnonquru~jwciggbiiidplfhdeiseedhlmmkpwuww~"
    "@=5@8=@C><3+78A69=>68<@@;CB@@;;=22@;B235>54A5BB;4B64AF5B=:D>@DAB"
    "~~|nvv~~~z~~}~nqgkx{~mskklsr~~k~`dktxrstuwqvty~wj~~~~~~~~~~~~~~~",
    // 0xec
    "~~~~~~~~~qd~~w~~~~~~~~~~~~~~~~~~]~kput}rpprtjkhkhhhiijjjjjnsnnn~"
    "telikglmlhsqkmiilsiihmooqorwtw~lxekhhdjjjeqmgiffjtffeinnomqxwxx~"
    "BD6747:C3A32B@DABHF>B5804:4;6+0G1<=>8E@2C@@BEADD;A:D>=8>A9A<@@HC"
    "~~~pww~~~|~~~~orhly}~numlntt~~l~aflvysuuvyrwv{~xl~~~~~~~~~~~~~~~",
    // 0xed
    "~~~~~~~~~l_~~q~~~~~~~~~~~~~~~~~~Wzfkpowlkkloeecfcccddddeedinihh|"
    "o`gdfaghgcnlfhddgnddcgjjkjmqnq~fs_ecc^eee`lhbdaaeoaa`diiihlsqss~"
    ";453379=<<2;.;:8@4>=4)1:2398<;<gmjmneifhgkgkhjhieigjhgijfkgjkggi"
    "~~xkrr~~~v{~y~jmcgtw}ipgghon~~g~[`gqtnopqtmrpv~sf~~~~~~~~~~~~~~~",
    // 0xee
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xef
    "~~~~~~~~~ob~~t~~~~~~~~~~~~~~~~~~Z}insrzonnorhhfifffgggghhgkqlkk~"
    "rcjgidjkjfqoikgfjpggfjmmnmptqt~ivbhffahhhcokegcdhrddcgklljovtvv~"
    "hkkjmnmljnkknjokjjppkjpppoonprljpmpqhlSkimimkmklhljljjlm$TH`,jjL"
    "~~{muu~~~y~~|~mpfjwz~lrjjkrq~~j~_cjswqrrtvpusx~vi~~~~~~~~~~~~~~~",
    // 0xf0
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~uz~~~|zz|~tururrrsstttttx}xxx~"
    "~ovtuqvwvr}{uwssv}ssrwyz{y|~~~~v~ourrnttto{wqtppt~pppsxxyw{~~~~~"
    "twwvyzzywzwxzv|x'1|}xw}||{{z|~1'|z}}txuwvzvzxywxtxvywwxyuzwzzwvy"
    "~~~z~~~~~~~~~~y|rv~~~x~wvx~~~~v~kpv~~}~~~~|~~~~~v~~~~~~~~~~~~~~~",
    // 0xf1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf2
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf3
    "~~~~~~~~~WJ~u]~~~~~~~~~~~~~v~~~~CfQV[ZcWVVWZPPNQNNNOOOOPPPTYTSTh"
    "ZKROQMRSRNYWQSOORYOONRUUVUX]Y]mQ_KPNNIPPPKWSMOLLPZLLKOTTTSW_]__~"
    "PSSRUVVUSVSSVRWTRRXYTRXXXWWVXZTR#UYYPTQSRVRVSUSTPTRUSRTUQVRUVRRT"
    "~~eV^^ojnbg~e~UXNR`ciT[RRSZY~yR~GKR]`Y[[]`X^[b~_Q~~v~~~~~~~~~~~~",
    // 0xf4
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf5
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf6
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf7
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf8
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf9
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfa
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfb
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfd
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfe
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xff
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}",
}};

}  // namespace qvx::text_model
