/**                                                                         
 * @file     	rfconfig.h
 * @author  	Tarnel														 
 * @version 	V2.3                                                       
 * @date    	2026-12-16 09:05:07           
 * @brief   	Tarnel Configuration Tools
 * @attention                                                              
 */                                                                        
           
#ifndef __RFCONFIG__                                                       
#define __RFCONFIG__                                                       
           
/************************************************************************	
 * Name                                       	= KV431
 * Frequency                                  	= 433.92MHz
 * XTAL Frequency                             	= 26MHz
 * Modulation                                 	= OOK
 * Data Rate                                  	= 1.00Kbps
 * PA Ramp                                    	= Disable 
 * PA Comp                                    	= Disable 
 * TRx Matching Network                       	= +18 dBm
 * TX Power                                   	= +15 dBm
 * LBD Volt                                   	= 2.0 V
 * LED Enable                                 	= Disable
 * GPIO0                                      	= PA
 * GPIO1                                      	= PA
 * PA1                                        	= 12dBm
 * PA2                                        	= 9dBm
 * PA3                                        	= 5dBm
 * Channel Step                               	= 0.2MHz
 * Mode                                       	= Packet
 * Auto Freq Hop                               	= Disable 
 * Group Number                                	= 1
 * Hopping Number                              	= 4
 * Packet Number                               	= 9
 * Key Data Flush                              	= Once only 
 * Group Interval                             	= 8symbols
 * Packet Sending Rules                        	= packet number 
 * PA in TX gap                                	= On 
 * Code Length                                	= 4 bit
 * Code0                                      	= 0x01
 * Code1                                      	= 0x07
 * Startup Wait Time                           	= 15 ms
 * Preamble Enable                            	= Disable 
 * Head/Sync Enable                           	= Disable 
 * ID/ADDR Length                             	= 32bit
 * ID/ADDR Value                             	= 0x00000000
 * ID/ADDR Step Mode                         	= Step
 * ID/ADDR Step Value                        	= 3
 * Key Button Mode                            	= Matrix 
 * Key Data Size                              	= 8 
 * Key Data Inv                               	= No Reverse 
 * LBD Status                                 	= Enable
 * LBD Data Selector                          	= 4 bit volt value
 * Stop Bit Enable                            	= Enable 
 * Stop Bit Length                           	= 3bit
 * Stop Bit Value                            	= 0x05
 * CRC Value                                  	= 0x6ECB
 * ----------------------------------------------------------
 * |S1 = 0x10         |S2 = 0x11         |S3 = 0x12         |
 * ----------------------------------------------------------
 * |S4 = 0x13         |S5 = 0x14         |S6 = 0x15         |
 * ----------------------------------------------------------
 * |S7 = 0x16         |S8 = 0x17         |S9 = 0x18         |
 * ----------------------------------------------------------
 * |S10 = 0x19        |S11 = 0x20        |S12 = 0x21        |
 * ----------------------------------------------------------
 * |S13 = 0x22        |S14 = 0x23        |S15 = 0x24        |
 * ----------------------------------------------------------
 ************************************************************************/
           
const unsigned char rf_config[][2] = 
{
  {0x00,0x8E},
  {0x01,0x04},
  {0x02,0x7F},
  {0x03,0x24},
  {0x04,0x0F},
  {0x05,0x80},
  {0x06,0x3F},
  {0x07,0x1F},
  {0x08,0x38},
  {0x09,0xC5},
  {0x0A,0x13},
  {0x0B,0x92},
  {0x0C,0x31},
  {0x0D,0xFF},
  {0x0E,0x00},
  {0x0F,0x00},
  {0x10,0xA1},
  {0x11,0x04},
  {0x12,0x5B},
  {0x13,0x1C},
  {0x14,0x2C},
  {0x15,0x44},
  {0x16,0x81},
  {0x17,0x1F},
  {0x18,0x00},
  {0x19,0x00},
  {0x1A,0x01},
  {0x1B,0x4C},
  {0x1C,0x58},
  {0x1D,0x06},
  {0x1E,0x1F},
  {0x1F,0xD4},
  {0x20,0x00},
  {0x21,0x00},
  {0x22,0x00},
  {0x23,0x00},
  {0x24,0x00},
  {0x25,0x1F},
  {0x26,0x08},
  {0x27,0x42},
  {0x28,0x08},
  {0x29,0x05},
  {0x2A,0x00},
  {0x2B,0x00},
  {0x2C,0x00},
  {0x2D,0x01},
  {0x2E,0x07},
  {0x2F,0x4B},
  {0x30,0x10},
  {0x31,0x11},
  {0x32,0x12},
  {0x33,0x13},
  {0x34,0x14},
  {0x35,0x15},
  {0x36,0x16},
  {0x37,0x17},
  {0x38,0x18},
  {0x39,0x19},
  {0x3A,0x20},
  {0x3B,0x21},
  {0x3C,0x22},
  {0x3D,0x23},
  {0x3E,0x24},
}; 

#endif
